#include "Check.h"
#include "CheckJob.h"

#include <new>

namespace
{
// Hands the run's progress to the job as it comes, where the front end that started it reads it.
class CJobListener : public ICheckListener
{
public:
    explicit CJobListener(CheckJob& job) : m_job(job) {}

    bool StopAsked() override { return m_job.abort.load() != 0; }
    void OnStoredAs(const std::u16string& name) override { m_job.storedAs.Set(name); }

    // A record is listed before its active program file is written and counted after, so a front
    // end that reads the count finds every record it counts, and one told of a failed save already
    // lists the program.
    void OnRecord(const ExaminedRecord& record) override { m_job.records.Append(record); }
    void OnCounted(std::uint16_t count) override { m_job.count.store(count); }

    void OnSaved(const std::u16string& name, const std::u16string& path) override
    {
        if (m_job.notices != nullptr)
            m_job.notices->OnSaved(name, path);
    }

    void OnNotSaved(const std::u16string& name) override
    {
        if (m_job.notices != nullptr)
            m_job.notices->OnNotSaved(name);
    }

private:
    CheckJob& m_job;
};
}

// RunCheck ends a run whose memory ran out itself; the request is made before it, and a thread's
// procedure lets no exception out.
unsigned CheckerThreadProc(void* job)
{
    CheckJob& checked = *static_cast<CheckJob*>(job);
    CJobListener listener(checked);
    FinishedRun run;
    try
    {
        run = checked.work ? checked.work(listener)
                           : RunCheck({checked.path.Get(), checked.options, checked.saveActive.load() != 0}, listener);
    }
    catch (const std::bad_alloc&)
    {
        run.outcome = RunOutcome::AllocationFailed;
    }
    // A run that ended in the middle of a record counts every record it listed.
    checked.count.store(run.count);
    checked.Finish(run.outcome, std::move(run.results));
    return CheckerExitCode(run.outcome);
}
