#pragma once

#include <Thread.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

// Does the items 0 to count-1 of a task on two threads, each thread taking the next item as
// it comes free, while one reader takes them in item order. Where no thread could be started the
// reader does each item itself as it waits for it. Every item taken is done, and the threads have
// ended, before the pool goes.
class COrderedPool
{
public:
    COrderedPool(std::size_t count, std::function<void(std::size_t)> work);
    ~COrderedPool();
    COrderedPool(const COrderedPool&) = delete;
    COrderedPool& operator=(const COrderedPool&) = delete;

    // Returns once item `index` is done.
    void WaitFor(std::size_t index);

private:
    static constexpr int kThreads = 2;

    static unsigned ThreadProc(void* pool);
    // Takes the next item under the lock; false when none is left.
    bool TakeNext(std::size_t& index);
    void Do(std::unique_lock<std::mutex>& lock, std::size_t index);

    std::function<void(std::size_t)> m_work;
    std::size_t m_count;
    std::mutex m_lock;
    std::condition_variable m_itemDone;
    std::vector<bool> m_done;
    std::size_t m_next = 0;
    int m_working = 0; // threads not yet done with their last item
    platform::CThread m_threads[kThreads];
    bool m_started[kThreads] = {false, false};
};
