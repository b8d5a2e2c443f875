#pragma once

#include "ByteKind.h"

#include <ExaminedRecord.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One square of the memory map: 1,024 bytes.
struct MapCell
{
    ByteKind kind = ByteKind::Unexamined; // the kind of most of its bytes; a tie to the kind that takes precedence
    bool damaged = false;                 // any byte bad, of unknown state or skipped
    std::vector<std::size_t> records;     // the first records it touches, as indexes into the run's
    std::size_t recordsTouched = 0;       // all the records it touches
    std::vector<std::size_t> leftBehind;  // the same of the programs the run left behind
    std::size_t leftBehindTouched = 0;
};

// The memory of a run as 768 cells of 1,024 bytes, cell i covering bytes 1024 i to 1024 i + 1023.
// The map paints only what the run can vouch for. A record holds the bytes from its offset up to
// its end, never beyond the next record's offset or the end of the file; a record of unknown
// state holds its header only, as its length means nothing. An intact program the run left
// behind holds its bytes but the headers of examined records within it.
class CMemoryMap
{
public:
    static constexpr std::uint32_t kCellSize = 1024;
    static constexpr std::uint32_t kCells = 768;
    static constexpr std::uint32_t kCellsPerRow = 32;
    static constexpr std::size_t kRecordsNamed = 3; // a cell names no more records than this

    CMemoryMap(const std::vector<ExaminedRecord>& records, const std::vector<SkippedRange>& skipped,
               const std::vector<LeftBehindProgram>& leftBehind, std::uint64_t fileSize,
               std::optional<std::uint64_t> endMark);

    const std::vector<MapCell>& Cells() const { return m_cells; }

private:
    using KindCounts = std::array<std::uint32_t, kByteKinds>;

    void Count(const std::vector<ExaminedRecord>& records, const std::vector<SkippedRange>& skipped,
               const std::vector<LeftBehindProgram>& leftBehind, std::optional<std::uint64_t> endMark);
    void Name(std::uint64_t from, std::uint64_t to, std::size_t index, std::vector<std::size_t> MapCell::*named,
              std::size_t MapCell::*touched);

    std::uint64_t m_fileSize;
    std::vector<MapCell> m_cells;
};
