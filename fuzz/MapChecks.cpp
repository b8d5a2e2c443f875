#include "MapChecks.h"
#include "ReferenceMap.h"
#include "Require.h"

#include <Crc32.h>
#include <HtmlReport.h>
#include <MemoryMap.h>

#include <algorithm>

namespace
{
constexpr std::uint64_t kCell = CMemoryMap::kCellSize;
constexpr std::uint64_t kMemory = CMemoryMap::kCellSize * CMemoryMap::kCells;
constexpr std::uint64_t kHeader = 158;

// Marks the cells that bytes [from, to) of the file lie in.
void MarkCells(std::vector<bool>& cells, std::uint64_t from, std::uint64_t to, std::uint64_t fileSize)
{
    to = std::min({to, fileSize, kMemory});
    for (std::uint64_t cell = from / kCell; cell * kCell < to && from < to; ++cell)
        cells[static_cast<std::size_t>(cell)] = true;
}

// A cell is outlined only where the walk examined damage: a bad record's bytes up to the next
// record, the header of a record of unknown state, a stretch a search passed over.
void RequireDamageExamined(const FinishedRun& run, const CMemoryMap& map)
{
    std::vector<bool> damage(CMemoryMap::kCells, false);
    const std::uint64_t fileSize = run.results.sourceSize;
    for (std::size_t i = 0; i < run.records.size(); ++i)
    {
        const ExaminedRecord& record = run.records[i];
        const std::uint64_t next = i + 1 < run.records.size() ? run.records[i + 1].offset : record.offset + record.size;
        if (record.verdict == Verdict::Bad)
            MarkCells(damage, record.offset, std::min(record.offset + record.size, next), fileSize);
        if (record.verdict == Verdict::UnknownState)
            MarkCells(damage, record.offset, std::min(record.offset + kHeader, next), fileSize);
    }
    for (const SkippedRange& range : run.results.skipped)
        MarkCells(damage, range.offset, range.offset + range.length, fileSize);
    for (std::size_t cell = 0; cell < CMemoryMap::kCells; ++cell)
        Require(!map.Cells()[cell].damaged || damage[cell], "a cell outlined holds examined damage");
}

// The map shows what a salvage would take: every whole cell of a program left behind is painted
// so, but where the walk read a header.
void RequireLeftBehindPainted(const FinishedRun& run, const CMemoryMap& map)
{
    std::vector<bool> headers(CMemoryMap::kCells, false);
    for (const ExaminedRecord& record : run.records)
        MarkCells(headers, record.offset, record.offset + kHeader, kMemory);
    for (const LeftBehindProgram& program : run.results.leftBehind)
    {
        const std::uint64_t end = std::min(program.offset + program.size, run.results.sourceSize);
        for (std::uint64_t cell = (program.offset + kCell - 1) / kCell; (cell + 1) * kCell <= end; ++cell)
        {
            const auto index = static_cast<std::size_t>(cell);
            Require(headers[index] || map.Cells()[index].kind == ByteKind::LeftBehind,
                    "a program left behind is painted left-behind");
        }
    }
}

void RequireMapByByte(const FinishedRun& run, const CMemoryMap& map)
{
    const std::vector<reference::MapCell> expected = reference::ExpectMap(run);
    for (std::size_t cell = 0; cell < CMemoryMap::kCells; ++cell)
        Require(map.Cells()[cell].kind == expected[cell].kind && map.Cells()[cell].damaged == expected[cell].damaged,
                "the map's cell against the byte-by-byte reference");
}
}

void RequireMap(const FinishedRun& run, bool byByte)
{
    const CMemoryMap map(run.records, run.results.skipped, run.results.leftBehind, run.results.sourceSize,
                         run.results.endMark);
    RequireDamageExamined(run, map);
    RequireLeftBehindPainted(run, map);
    if (byByte)
        RequireMapByByte(run, map);
}

void RequireReportPage(const FinishedRun& run, const Bytes& input)
{
    using reference::Occurrences;
    const std::u16string page = HtmlReportPage(run);
    Require(Occurrences(page, u"<svg id=\"map\"") == 1, "the page has its map");
    const std::u16string map = page.substr(page.find(u"<svg id=\"map\""));
    const std::u16string cells = map.substr(0, map.find(u"</svg>"));
    Require(Occurrences(cells, u"<rect ") == 768 && Occurrences(cells, u"<title>") == 768, "768 cells, each titled");
    Require(Occurrences(page, u"<script") == 0, "no name becomes markup");
    Require(run.results.sourceSize == input.size(), "the report's source size");
    Require(run.results.sourceCrc == CCrc32().Compute(input.data(), static_cast<std::uint32_t>(input.size())),
            "the report's CRC-32 of the source");
}
