#include "ReferenceMap.h"

#include <algorithm>
#include <array>

namespace reference
{
namespace
{
constexpr std::uint64_t kMemory = 786432;
constexpr std::uint64_t kHeader = 158;
constexpr std::uint64_t kCell = 1024;

ByteKind KindOf(Verdict verdict)
{
    switch (verdict)
    {
    case Verdict::Good:
        return ByteKind::Good;
    case Verdict::Bad:
        return ByteKind::Bad;
    case Verdict::Empty:
        return ByteKind::Empty;
    case Verdict::UnknownState:
        return ByteKind::UnknownState;
    case Verdict::Recovered:
        return ByteKind::Recovered;
    case Verdict::Duplicate:
        break;
    }
    return ByteKind::Duplicate;
}

void Fill(std::vector<ByteKind>& bytes, std::uint64_t from, std::uint64_t to, ByteKind kind)
{
    for (std::uint64_t at = from; at < to && at < kMemory; ++at)
        bytes[at] = kind;
}

// A record holds its bytes up to the next record; one of unknown state only its header.
std::uint64_t HeldEnd(const std::vector<ExaminedRecord>& records, std::size_t i)
{
    const std::uint64_t length = records[i].verdict == Verdict::UnknownState ? kHeader : records[i].size;
    const std::uint64_t next = i + 1 < records.size() ? records[i + 1].offset : kMemory;
    return std::min(records[i].offset + length, next);
}

// The memory's bytes, kept from one run to the next: memory-sized buffers made afresh each time
// cost more in page faults than the reading.
const std::vector<ByteKind>& Bytes(const FinishedRun& run)
{
    static std::vector<ByteKind> bytes(kMemory);
    static std::vector<bool> header(kMemory);
    std::fill(bytes.begin(), bytes.end(), ByteKind::Unexamined);
    std::fill(header.begin(), header.end(), false);
    for (const SkippedRange& range : run.results.skipped)
        Fill(bytes, range.offset, range.offset + range.length, ByteKind::Skipped);
    if (run.results.endMark)
        Fill(bytes, *run.results.endMark, kMemory, ByteKind::Free);
    for (std::size_t i = 0; i < run.records.size(); ++i)
        Fill(bytes, run.records[i].offset, HeldEnd(run.records, i), KindOf(run.records[i].verdict));
    // A program left behind covers everything but the headers the walk read.
    for (std::size_t i = 0; i < run.records.size(); ++i)
    {
        for (std::uint64_t at = run.records[i].offset; at < run.records[i].offset + kHeader && at < HeldEnd(run.records, i) && at < kMemory; ++at)
            header[at] = true;
    }
    for (const LeftBehindProgram& program : run.results.leftBehind)
    {
        for (std::uint64_t at = program.offset; at < program.offset + program.size && at < kMemory; ++at)
        {
            if (!header[at])
                bytes[at] = ByteKind::LeftBehind;
        }
    }
    Fill(bytes, run.results.sourceSize, kMemory, ByteKind::Absent);
    return bytes;
}
}

std::vector<MapCell> ExpectMap(const FinishedRun& run)
{
    const std::vector<ByteKind>& bytes = Bytes(run);
    std::vector<MapCell> cells;
    for (std::uint64_t first = 0; first < kMemory; first += kCell)
    {
        std::array<std::uint32_t, kByteKinds> counts{};
        for (std::uint64_t at = first; at < first + kCell; ++at)
            ++counts[static_cast<std::size_t>(bytes[at])];
        std::size_t most = 0;
        for (std::size_t kind = 1; kind < kByteKinds; ++kind)
        {
            if (counts[kind] > counts[most])
                most = kind;
        }
        const bool damaged = counts[static_cast<std::size_t>(ByteKind::Bad)] != 0 ||
                             counts[static_cast<std::size_t>(ByteKind::UnknownState)] != 0 ||
                             counts[static_cast<std::size_t>(ByteKind::Skipped)] != 0;
        cells.push_back({static_cast<ByteKind>(most), damaged});
    }
    return cells;
}

std::size_t Occurrences(const std::u16string& text, const std::u16string& what)
{
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::u16string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}
}
