#include "Check.h"
#include "CheckJob.h"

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
        if (m_job.report != nullptr)
            m_job.report->OnSaved(name, path);
    }

    void OnNotSaved(const std::u16string& name) override
    {
        if (m_job.report != nullptr)
            m_job.report->OnNotSaved(name);
    }

private:
    CheckJob& m_job;
};
}

unsigned CheckerThreadProc(void* job)
{
    CheckJob& checked = *static_cast<CheckJob*>(job);
    CJobListener listener(checked);
    FinishedRun run = RunCheck({checked.path.Get(), checked.options, checked.saveActive.load() != 0}, listener);
    checked.Finish(run.outcome, std::move(run.results));
    return CheckerExitCode(run.outcome);
}
