#include "RecordRows.h"

#include <StoredProgram.h>

#include <cstdio>
#include <utility>

namespace
{
std::string Dash(const std::optional<std::uint32_t>& value, const char* prefix = "")
{
    return value ? prefix + Hex8(*value) : "-";
}

// "3,529": a count people read, not a number to match against an offset.
std::string Grouped(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

RecordRow RowOf(const ExaminedRecord& record)
{
    return {VerdictName(record.verdict), VerdictName(record.verdict), record.offset, record.size, record.state,
            record.crcStored, record.crcComputed, record.pastEnd, record.name};
}

// Empty records one after another make one row: a zeroed stretch reads as thousands of them.
class CRowList
{
public:
    void Add(const ExaminedRecord& record)
    {
        m_lastOffset = record.offset;
        const bool joins = !m_rows.empty() && record.verdict == Verdict::Empty && m_emptyRun > 0 &&
                           m_rows.back().pastEnd == record.pastEnd;
        if (!joins)
        {
            m_rows.push_back(RowOf(record));
            m_emptyRun = record.verdict == Verdict::Empty ? 1 : 0;
            return;
        }
        RecordRow& row = m_rows.back();
        ++m_emptyRun;
        *row.size += record.size;
        row.verdict = std::string(VerdictName(Verdict::Empty)) + " x " + Grouped(m_emptyRun);
        row.state = row.state == record.state ? row.state : std::nullopt;
        row.crcStored = std::nullopt;
        row.name = std::nullopt;
    }

    // A stretch starts at the damaged or empty record before it, or else at the end mark a salvage
    // past it searched behind, where it examined no record.
    void Add(const SkippedRange& range)
    {
        if (range.offset != m_lastOffset)
            m_rows.push_back({"end-mark", "end-mark", range.offset, std::nullopt, StoredProgram::kStateEndMark,
                              std::nullopt, std::nullopt, false, {}});
        m_rows.push_back({"skipped", "skipped", range.offset, range.length, std::nullopt, std::nullopt, std::nullopt,
                          false, {}});
        m_emptyRun = 0;
    }

    std::vector<RecordRow> Rows() { return std::move(m_rows); }

private:
    std::vector<RecordRow> m_rows;
    std::uint64_t m_emptyRun = 0; // the empty records in the last row
    std::optional<std::uint64_t> m_lastOffset;
};
}

const std::vector<RecordColumn> kRecordColumns = {
    {"offset", 0, 8, true, [](const RecordRow& row) { return std::to_string(row.offset); }},
    {"size", 1, 10, true, [](const RecordRow& row) { return row.size ? std::to_string(*row.size) : "-"; }},
    {"state", 2, 10, false, [](const RecordRow& row) { return Dash(row.state, "0x"); }},
    {"verdict", 2, 13, false, [](const RecordRow& row) { return row.verdict; }},
    {"stored", 2, 8, false, [](const RecordRow& row) { return Dash(row.crcStored); }},
    {"computed", 2, 8, false, [](const RecordRow& row) { return Dash(row.crcComputed); }},
    {"past-end", 2, 8, false, [](const RecordRow& row) { return std::string(row.pastEnd ? "past-end" : "-"); }},
};

std::vector<RecordRow> RecordRows(const FinishedRun& run)
{
    CRowList rows;
    ForEachInFileOrder(
        run.records, run.results.skipped, [&rows](const ExaminedRecord& record) { rows.Add(record); },
        [&rows](const SkippedRange& range) { rows.Add(range); });
    return rows.Rows();
}

std::string Hex8(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}
