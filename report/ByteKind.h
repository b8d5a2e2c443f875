#pragma once

#include <cstddef>
#include <cstdint>

// What a byte of the controller's memory holds after a run, in the order in which the kinds
// take precedence: the first that applies to a byte is its kind. An intact program the run left
// behind applies to its bytes but those of the headers the walk examined, which keep their
// record's kind: the map shows what a salvage would take, and where the walk went.
enum class ByteKind : std::uint8_t
{
    Absent,       // beyond the end of the file
    LeftBehind,   // in an intact program the run did not take and a salvage would
    Good,         // held by an examined record: its verdict
    Recovered,
    Duplicate,
    Bad,
    UnknownState,
    Empty,
    Free,         // at or behind the first end mark the walk met
    Skipped,      // inside a stretch a salvage search passed over
    Unexamined,   // the walk stopped before it
};
constexpr std::size_t kByteKinds = 11;

// The word for a kind, as the report's classes and legend use it.
const char16_t* ByteKindName(ByteKind kind);

// Bad, unknown-state and skipped bytes: the map outlines a cell that holds any.
bool IsDamage(ByteKind kind);
