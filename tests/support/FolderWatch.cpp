#include "FolderWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

FolderWatch::FolderWatch(const std::filesystem::path& folder) : m_watch(::inotify_init1(IN_CLOEXEC))
{
    if (m_watch >= 0 && ::inotify_add_watch(m_watch, folder.c_str(), IN_CREATE) < 0)
    {
        ::close(m_watch);
        m_watch = -1;
    }
}

FolderWatch::~FolderWatch()
{
    if (m_watch >= 0)
        ::close(m_watch);
}

bool FolderWatch::WaitForMade(int count, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    alignas(inotify_event) char events[4096];
    while (m_watch >= 0 && m_made < count)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{m_watch, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        const ssize_t got = ::read(m_watch, events, sizeof events);
        for (ssize_t at = 0; at < got;)
        {
            inotify_event event;
            std::memcpy(&event, events + at, sizeof event);
            if ((event.mask & IN_CREATE) != 0)
                ++m_made;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return m_made >= count;
}
