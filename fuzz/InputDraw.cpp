#include "InputDraw.h"

// FNV-1a of the bytes seeds splitmix64, whose every draw mixes all the bits of the seed: the
// choices of one input do not hang on each other as the bits of one hash would.
CInputDraw::CInputDraw(const std::uint8_t* data, std::size_t size) : m_state(14695981039346656037u)
{
    for (std::size_t i = 0; i < size; ++i)
        m_state = (m_state ^ data[i]) * 1099511628211u;
}

std::uint64_t CInputDraw::Below(std::uint64_t bound)
{
    m_state += 0x9E3779B97F4A7C15u;
    std::uint64_t mixed = m_state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return (mixed ^ (mixed >> 31)) % bound;
}
