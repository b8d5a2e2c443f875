#include "MemoryMap.h"

#include "KindSpans.h"

#include <algorithm>

using StoredProgram::kHeaderSize;
using StoredProgram::kMemorySize;

namespace
{
ByteKind KindOf(Verdict verdict)
{
    switch (verdict)
    {
    case Verdict::Good:
        return ByteKind::Good;
    case Verdict::Recovered:
        return ByteKind::Recovered;
    case Verdict::Duplicate:
        return ByteKind::Duplicate;
    case Verdict::Bad:
        return ByteKind::Bad;
    case Verdict::UnknownState:
        return ByteKind::UnknownState;
    case Verdict::Empty:
        break;
    }
    return ByteKind::Empty;
}

// The end of the bytes the record at `index` holds, before the file's end is taken into account.
std::uint64_t HeldEnd(const std::vector<ExaminedRecord>& records, std::size_t index)
{
    const ExaminedRecord& record = records[index];
    const std::uint64_t claimed = record.verdict == Verdict::UnknownState ? kHeaderSize : record.size;
    const std::uint64_t end = record.offset + claimed;
    return index + 1 < records.size() ? std::min(end, records[index + 1].offset) : end;
}

// Each kind is painted over those that yield to it, the strongest last.
CKindSpans Paint(const std::vector<ExaminedRecord>& records, const std::vector<SkippedRange>& skipped,
                 const std::vector<LeftBehindProgram>& leftBehind, std::uint64_t fileSize,
                 std::optional<std::uint64_t> endMark)
{
    CKindSpans spans(ByteKind::Unexamined);
    for (const SkippedRange& range : skipped)
        spans.Paint(range.offset, range.offset + range.length, ByteKind::Skipped);
    if (endMark)
        spans.Paint(*endMark, kMemorySize, ByteKind::Free);
    for (std::size_t i = 0; i < records.size(); ++i)
        spans.Paint(records[i].offset, HeldEnd(records, i), KindOf(records[i].verdict));
    for (const LeftBehindProgram& program : leftBehind)
        spans.Paint(program.offset, program.offset + program.size, ByteKind::LeftBehind);
    for (std::size_t i = 0; i < records.size(); ++i)
        spans.Paint(records[i].offset, std::min(records[i].offset + kHeaderSize, HeldEnd(records, i)),
                    KindOf(records[i].verdict));
    spans.Paint(fileSize, kMemorySize, ByteKind::Absent);
    return spans;
}

// A tie goes to the kind that takes precedence, the first in ByteKind.
ByteKind MostOf(const std::array<std::uint32_t, kByteKinds>& counts)
{
    return static_cast<ByteKind>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}
}

CMemoryMap::CMemoryMap(const std::vector<ExaminedRecord>& records, const std::vector<SkippedRange>& skipped,
                       const std::vector<LeftBehindProgram>& leftBehind, std::uint64_t fileSize,
                       std::optional<std::uint64_t> endMark)
    : m_fileSize(fileSize), m_cells(kCells)
{
    Count(records, skipped, leftBehind, endMark);
    for (std::size_t i = 0; i < records.size(); ++i)
        Name(records[i].offset, HeldEnd(records, i), i, &MapCell::records, &MapCell::recordsTouched);
    for (std::size_t i = 0; i < leftBehind.size(); ++i)
        Name(leftBehind[i].offset, leftBehind[i].offset + leftBehind[i].size, i, &MapCell::leftBehind,
             &MapCell::leftBehindTouched);
}

// Each stretch of one kind adds its bytes to the counts of the cells it crosses.
void CMemoryMap::Count(const std::vector<ExaminedRecord>& records, const std::vector<SkippedRange>& skipped,
                       const std::vector<LeftBehindProgram>& leftBehind, std::optional<std::uint64_t> endMark)
{
    std::vector<KindCounts> counts(kCells);
    Paint(records, skipped, leftBehind, m_fileSize, endMark)
        .ForEachSpan([&counts](std::uint64_t from, std::uint64_t to, ByteKind kind) {
            for (std::uint64_t cell = from / kCellSize; cell * kCellSize < to; ++cell)
            {
                const std::uint64_t cellEnd = (cell + 1) * kCellSize;
                counts[static_cast<std::size_t>(cell)][static_cast<std::size_t>(kind)] +=
                    static_cast<std::uint32_t>(std::min(to, cellEnd) - std::max(from, cell * kCellSize));
            }
        });
    for (std::uint32_t cell = 0; cell < kCells; ++cell)
    {
        m_cells[cell].kind = MostOf(counts[cell]);
        for (std::size_t kind = 0; kind < kByteKinds; ++kind)
            m_cells[cell].damaged = m_cells[cell].damaged || (counts[cell][kind] != 0 && IsDamage(static_cast<ByteKind>(kind)));
    }
}

// A record or program touches the cells its bytes within the file lie in.
void CMemoryMap::Name(std::uint64_t from, std::uint64_t to, std::size_t index, std::vector<std::size_t> MapCell::*named,
                      std::size_t MapCell::*touched)
{
    const std::uint64_t end = std::min({to, m_fileSize, std::uint64_t{kMemorySize}});
    for (std::uint64_t cell = from / kCellSize; cell * kCellSize < end; ++cell)
    {
        MapCell& mapCell = m_cells[static_cast<std::size_t>(cell)];
        if ((mapCell.*named).size() < kRecordsNamed)
            (mapCell.*named).push_back(index);
        ++(mapCell.*touched);
    }
}
