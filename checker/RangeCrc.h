#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The standard CRC-32 of any range of one run of bytes in a few steps, however many ranges are
// asked for. The checksums of the prefixes are built once, from the first byte a range asks for
// to as far as the ranges reach: most programs are far smaller than the memory, and may lie
// anywhere in it. CRC-32 being linear, the checksum of a range follows from those of the two
// prefixes that bound it, combined as zlib combines checksums.
class CRangeCrc
{
public:
    explicit CRangeCrc(const std::uint8_t* bytes) : m_bytes(bytes) {}

    // The checksum of bytes [from, to) of the run; from <= to, and the run holds `to` bytes.
    std::uint32_t Range(std::size_t from, std::size_t to);

private:
    void ExtendTo(std::size_t to);

    const std::uint8_t* m_bytes;
    std::size_t m_first = 0; // where the prefixes start
    // m_prefix[i]: the checksum of bytes [m_first, m_first + i)
    std::vector<std::uint32_t> m_prefix;
};
