#pragma once

#include "FaultSeams.h"

#include <cstdint>

// ThreadSanitizer brings its own operator new, which a program cannot replace: under it every
// seam but that of the other allocations can be armed.
#if defined(__SANITIZE_THREAD__)
#define JOBSIFT_NO_ALLOCATION_SEAM
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define JOBSIFT_NO_ALLOCATION_SEAM
#endif
#endif

namespace platform
{
#ifdef JOBSIFT_NO_ALLOCATION_SEAM
constexpr bool kAllocationSeam = false;
#else
constexpr bool kAllocationSeam = true;
#endif

// Arms the seams of the test variant of this library, so that every way a run can end is
// reachable. Process-wide and safe from any thread; a test program links it, a shipped one
// cannot (its library has no definition of these). A forced failure reports access denied as
// the system's reason; a forced failure of an allocation is the one the system would give, an
// empty block or std::bad_alloc.
class CFaultInjection
{
public:
    // The n-th use of `seam` from now on fails (n = 1: the next one; 0 disarms).
    static void FailNth(Seam seam, std::uint32_t n);
    // The n-th file operation of any kind from now on fails.
    static void FailNthFileOperation(std::uint32_t n);
    // Disarms every seam and restarts the counts of file operations and allocations.
    static void Reset();
    // File operations performed since the last Reset, of every kind.
    static std::uint32_t FileOperationCount();
    // Allocations through operator new since the last Reset.
    static std::uint32_t AllocationCount();
};
}
