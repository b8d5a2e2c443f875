#include "TextReport.h"

#include "RecordRows.h"
#include "Words.h"

#include <Console.h>
#include <TextConversion.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
std::u16string Line(const std::u16string& text)
{
    return text + platform::kNewLine;
}

// What the report may say of the programs it keeps: a failed run that kept no cleaned file, and
// a run that writes nothing, must not call anything kept.
CleanedFile CleanedFileOf(const FinishedRun& run)
{
    if (!run.options.writeCleaned)
        return CleanedFile::NotWritten;
    return run.results.cleanedPath.empty() ? CleanedFile::NotKept : CleanedFile::Kept;
}

std::u16string NameBlock(ProgramList list, const FinishedRun& run)
{
    std::u16string block = Line(Heading(list, CleanedFileOf(run)));
    for (const ExaminedRecord& record : run.records)
    {
        if (ListOf(record.verdict) == list)
            block += Line(ShownName(record.name));
    }
    return block;
}

// The lists that only a salvage fills are left out while they are empty.
std::u16string SalvageBlock(ProgramList list, const FinishedRun& run)
{
    return CountIn(run.records, list) != 0 ? NameBlock(list, run) : std::u16string();
}

std::u16string CountLineOf(const FinishedRun& run)
{
    return Line(CountLine(run.count) + (CliOutcomeText(run).empty() ? u"Done!" : u""));
}

// A run that failed after its walk ("Memory size exceeded.", "Unknown Program State") still
// keeps a cleaned file, and says where.
std::u16string StoredLine(const FinishedRun& run)
{
    return run.results.cleanedPath.empty() ? std::u16string() : Line(StoredAsLine(ShownName(run.storedAs)));
}
}

std::u16string TextReport(const FinishedRun& run, bool withHeading)
{
    std::u16string text = withHeading ? Line(ShownName(run.path)) : std::u16string();
    text += CountLineOf(run) + StoredLine(run);
    text += NameBlock(ProgramList::Good, run);
    text += SalvageBlock(ProgramList::Recovered, run);
    text += NameBlock(ProgramList::Bad, run);
    text += SalvageBlock(ProgramList::Duplicate, run);
    return text;
}

namespace
{
// The columns line up for people; each row stands on its own for grep.
std::u16string Row(const std::vector<std::string>& cells, const std::optional<std::u16string>& name)
{
    std::string text;
    for (std::size_t i = 0; i < kRecordColumns.size(); ++i)
    {
        const RecordColumn& column = kRecordColumns[i];
        const auto width = static_cast<std::size_t>(column.width);
        const std::string padding(width > cells[i].size() ? width - cells[i].size() : 0, ' ');
        text += std::string(static_cast<std::size_t>(column.gap), ' ') + (column.number ? padding + cells[i] : cells[i] + padding);
    }
    if (!name)
    {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return Line(platform::FromUtf8(text));
    }
    return Line(platform::FromUtf8(text + std::string(kNameGap, ' ')) + *name);
}

std::u16string TableRow(const RecordRow& row)
{
    std::vector<std::string> cells;
    for (const RecordColumn& column : kRecordColumns)
        cells.push_back(column.text(row));
    return Row(cells, row.name ? std::optional(ShownName(*row.name)) : std::nullopt);
}

std::u16string HeadingRow()
{
    std::vector<std::string> headings;
    for (const RecordColumn& column : kRecordColumns)
        headings.push_back(column.heading);
    return Row(headings, platform::FromUtf8(kNameHeading));
}
}

std::u16string RecordTable(const FinishedRun& run)
{
    // A blank line sets the table apart from the lists above it.
    std::u16string table = Line(u"") + HeadingRow();
    for (const RecordRow& row : RecordRows(run))
        table += TableRow(row);
    return table;
}
