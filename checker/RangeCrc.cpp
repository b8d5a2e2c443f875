#include "RangeCrc.h"

#include <zlib.h>

// A range that starts before every range asked for so far starts the prefixes afresh from it: the
// searches of a run ask from the start of a walk onward, so that comes once or twice a run.
std::uint32_t CRangeCrc::Range(std::size_t from, std::size_t to)
{
    if (m_prefix.empty() || from < m_first)
    {
        m_first = from;
        m_prefix.assign(1, 0);
    }
    ExtendTo(to);
    const uLong combination = crc32_combine_gen(static_cast<z_off_t>(to - from));
    return static_cast<std::uint32_t>(
        crc32_combine_op(m_prefix[from - m_first], m_prefix[to - m_first], combination));
}

// One step of zlib's byte table per byte, each prefix kept.
void CRangeCrc::ExtendTo(std::size_t to)
{
    const std::size_t reached = m_first + m_prefix.size() - 1;
    if (to <= reached)
        return;
    m_prefix.resize(to - m_first + 1);
    const z_crc_t* table = get_crc_table();
    std::uint32_t crc = ~m_prefix[reached - m_first];
    for (std::size_t i = reached; i < to; ++i)
    {
        crc = (crc >> 8) ^ table[(crc ^ m_bytes[i]) & 0xFFu];
        m_prefix[i - m_first + 1] = ~crc;
    }
}
