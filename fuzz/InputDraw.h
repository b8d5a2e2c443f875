#pragma once

#include <cstddef>
#include <cstdint>

// Choices drawn from the bytes of one input: which of the costlier checks it gets, and when its
// stopped run is stopped. The same input is checked the same way whenever it runs again, and a
// change to any byte draws afresh.
class CInputDraw
{
public:
    CInputDraw(const std::uint8_t* data, std::size_t size);

    // The next number below `bound`, which is not 0.
    std::uint64_t Below(std::uint64_t bound);
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }

private:
    std::uint64_t m_state;
};
