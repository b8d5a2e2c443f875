#pragma once

#include <ByteKind.h>
#include <FinishedRun.h>

#include <vector>

// The memory map of a run the slow way, written apart from the report's: every byte of the memory
// gets its kind, layer by layer, and every cell counts its 1,024 bytes one by one.
namespace reference
{
struct MapCell
{
    ByteKind kind;
    bool damaged;
};

std::vector<MapCell> ExpectMap(const FinishedRun& run);

// How often `what` occurs in `text`: here, among what is built without tracing, as the fuzzer
// searches whole pages with it.
std::size_t Occurrences(const std::u16string& text, const std::u16string& what);
}
