#include "FaultInjection.h"
#include "FailureCountdown.h"

#include <cstdlib>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace platform
{
// Found in a program's bytes only when it carries the seams; the package test looks for it.
extern const char kFaultSeamsMark[];
const char kFaultSeamsMark[] = "JOBSIFT fault seams";

namespace
{
CFailureCountdown g_bySeam[kSeamCount];
CFailureCountdown g_anyFileOperation;
std::atomic<std::uint32_t> g_fileOperations{0};
std::atomic<std::uint32_t> g_allocations{0};

bool IsFileOperation(Seam seam)
{
    return seam != Seam::HeapBlock && seam != Seam::Allocation && seam != Seam::ThreadStart;
}

bool Fires(Seam seam)
{
    const bool bySeam = g_bySeam[static_cast<int>(seam)].Fires();
    if (seam == Seam::Allocation)
        g_allocations.fetch_add(1);
    if (!IsFileOperation(seam))
        return bySeam;
    g_fileOperations.fetch_add(1);
    const bool byCount = g_anyFileOperation.Fires();
    return bySeam || byCount;
}
}

void CFaultInjection::FailNth(Seam seam, std::uint32_t n)
{
    g_bySeam[static_cast<int>(seam)].Arm(n);
}

void CFaultInjection::FailNthFileOperation(std::uint32_t n)
{
    g_anyFileOperation.Arm(n);
}

void CFaultInjection::Reset()
{
    for (CFailureCountdown& countdown : g_bySeam)
        countdown.Arm(0);
    g_anyFileOperation.Arm(0);
    g_fileOperations.store(0);
    g_allocations.store(0);
}

std::uint32_t CFaultInjection::FileOperationCount()
{
    return g_fileOperations.load();
}

std::uint32_t CFaultInjection::AllocationCount()
{
    return g_allocations.load();
}

// A forced failure gives the system's reason as a refused file would: access denied.
bool SeamFails(Seam seam)
{
    if (!Fires(seam))
        return false;
#ifdef _WIN32
    SetLastError(ERROR_ACCESS_DENIED);
#else
    errno = EACCES;
#endif
    return true;
}
}

// Every allocation of a test program passes the allocation seam: the global operators are
// replaced here, in the variant of this library that only test programs link. The blocks come
// from malloc and go back to free, whichever form of the operators takes or returns them.
#ifndef JOBSIFT_NO_ALLOCATION_SEAM
namespace
{
void* Allocated(std::size_t size)
{
    if (platform::Fires(platform::Seam::Allocation))
        return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocatedOrThrown(std::size_t size)
{
    if (void* block = Allocated(size))
        return block;
    throw std::bad_alloc();
}
}

void* operator new(std::size_t size)
{
    return AllocatedOrThrown(size);
}

void* operator new[](std::size_t size)
{
    return AllocatedOrThrown(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocated(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocated(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}
#endif
