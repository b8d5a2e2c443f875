#include "RangeCrc.h"

#include <zlib.h>

std::uint32_t CRangeCrc::Range(std::size_t from, std::size_t to)
{
    ExtendTo(to);
    const uLong combination = crc32_combine_gen(static_cast<z_off_t>(to - from));
    return static_cast<std::uint32_t>(crc32_combine_op(m_prefix[from], m_prefix[to], combination));
}

// One step of zlib's byte table per byte, each prefix kept. Kept only as far as the ranges reach:
// most files are far smaller than the memory.
void CRangeCrc::ExtendTo(std::size_t to)
{
    if (m_prefix.empty())
        m_prefix.push_back(0);
    const std::size_t from = m_prefix.size() - 1;
    if (to <= from)
        return;
    m_prefix.resize(to + 1);
    const z_crc_t* table = get_crc_table();
    std::uint32_t crc = ~m_prefix[from];
    for (std::size_t i = from; i < to; ++i)
    {
        crc = (crc >> 8) ^ table[(crc ^ m_bytes[i]) & 0xFFu];
        m_prefix[i + 1] = ~crc;
    }
}
