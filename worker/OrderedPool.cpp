#include "OrderedPool.h"

COrderedPool::COrderedPool(std::size_t count, std::function<void(std::size_t)> work)
    : m_work(std::move(work)), m_count(count), m_done(count, false)
{
    for (int i = 0; i < kThreads; ++i)
    {
        const std::lock_guard lock(m_lock);
        m_started[i] = m_threads[i].Start(ThreadProc, this);
        m_working += m_started[i] ? 1 : 0;
    }
}

// The threads are also waited for by their own count: under user-mode emulation (the 32-bit
// Linux tests run so) a join was seen to return while its thread still wrote an output.
COrderedPool::~COrderedPool()
{
    {
        std::unique_lock lock(m_lock);
        m_itemDone.wait(lock, [this] { return m_working == 0; });
    }
    for (int i = 0; i < kThreads; ++i)
    {
        if (m_started[i])
            m_threads[i].Join();
    }
}

unsigned COrderedPool::ThreadProc(void* pool)
{
    auto& self = *static_cast<COrderedPool*>(pool);
    std::unique_lock lock(self.m_lock);
    for (std::size_t index = 0; self.TakeNext(index);)
        self.Do(lock, index);
    --self.m_working;
    self.m_itemDone.notify_all();
    return 0;
}

bool COrderedPool::TakeNext(std::size_t& index)
{
    if (m_next == m_count)
        return false;
    index = m_next++;
    return true;
}

void COrderedPool::Do(std::unique_lock<std::mutex>& lock, std::size_t index)
{
    lock.unlock();
    m_work(index);
    lock.lock();
    m_done[index] = true;
    m_itemDone.notify_all();
}

void COrderedPool::WaitFor(std::size_t index)
{
    std::unique_lock lock(m_lock);
    const bool anyThread = m_started[0] || m_started[1];
    while (!m_done[index])
    {
        std::size_t next = 0;
        if (!anyThread && TakeNext(next))
            Do(lock, next);
        else
            m_itemDone.wait(lock);
    }
}
