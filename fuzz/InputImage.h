#pragma once

#include <support/RecordBuilder.h>

#include <cstddef>
#include <cstdint>

// How the fuzzer's inputs become stored-program files, and how its mutations keep good records.

// An input whose first byte is this one puts the rest at the very end of a memory-sized image.
constexpr std::uint8_t kPlaceAtMemoryEnd = 0xE5;

// True for an input that stands for a memory-sized image: every walk of it passes over the whole
// memory, which costs ten times an ordinary input.
bool IsPlaced(const std::uint8_t* data, std::size_t size);

// The stored-program file an input stands for: the bytes as they are, or for a placed input the
// rest at the very end of a memory-sized image, behind one empty record that spans the zeros
// before it, so that the walks meet the end of the memory too at the cost of one record.
Bytes ImageOf(const std::uint8_t* data, std::size_t size);

// Mutations nearly always break a checksum. Sealing the stored programs again lets good records
// with fuzzed names, lengths and bodies reach the outputs: those the plain walk reads, or
// `behindDamage` every stored program the salvage walk past the end mark meets, so that searches
// find what they look for. A placed input is sealed as the records it holds, from its second byte
// on.
void Reseal(std::uint8_t* data, std::size_t size, bool behindDamage);
