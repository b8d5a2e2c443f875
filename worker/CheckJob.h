#pragma once

#include "Check.h"
#include "FinishedRun.h"
#include "RecordLog.h"
#include "SharedText.h"

#include <Thread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// How a front end hears about active program files, from the worker's thread as they happen.
class IActiveProgramNotices
{
public:
    virtual ~IActiveProgramNotices() = default;
    // The file `path` was written for the good program `name`.
    virtual void OnSaved(const std::u16string& name, const std::u16string& path) = 0;
    // No file could be written for it; the program stays good and in the cleaned file.
    virtual void OnNotSaved(const std::u16string& name) = 0;
};

// How a front end hears that a run has ended, from the worker's thread, once `done` is set.
class IRunEndNotice
{
public:
    virtual ~IRunEndNotice() = default;
    virtual void OnRunEnded() = 0;
};

// What a run does in place of the check of the job's file, for a front end whose run spans
// several files: it tells the listener of the job's file as a check would, and hands back the
// run as it ended. It runs on the worker's thread.
using RunWork = std::function<FinishedRun(ICheckListener& listener)>;

// The one block through which a front end and the checker worker talk. The front end prepares it
// and starts the worker on it; the worker tells its progress through it, sets `done` and then tells the end
// notice, if one was handed in; nothing of the job is touched after `done`. The texts and
// the records are locked; flags, the count and the outcome are atomics. Options, the notices, the
// end notice and the results are handed over by the start of the thread and by `done`.
struct CheckJob
{
    CSharedText path;     // the stored-program file to check, as given
    CSharedText storedAs; // file name of the cleaned file, without its folder
    std::atomic<RunOutcome> outcome{RunOutcome::Completed};
    std::atomic<std::uint16_t> count{0}; // records examined so far
    std::atomic<std::int32_t> abort{0};  // nonzero asks the worker to stop before its next record
    std::atomic<std::int32_t> done{1};   // nonzero while no run is going on
    std::atomic<std::int32_t> saveActive{0}; // nonzero: write each good record as an active program file
    CRecordLog records;   // every examined record, in file order
    CheckOptions options;
    IActiveProgramNotices* notices = nullptr;
    IRunEndNotice* endNotice = nullptr;
    RunWork work; // empty: the run checks `path`
    CheckResults results;

    // As a front end opens: no run is going on and nothing is shown.
    void Reset();
    // Right before a worker is started on the job. Only while `done` is set.
    void PrepareRun(const std::u16string& sourcePath, bool writeActivePrograms,
                    IActiveProgramNotices* activeProgramNotices, CheckOptions runOptions = {},
                    IRunEndNotice* runEndNotice = nullptr, RunWork runWork = {});
    // The worker's last act: results and outcome first, then `done`, then the end notice.
    void Finish(RunOutcome how, CheckResults runResults);
    // True once `done` is set; waits at most `timeout`.
    bool WaitUntilDone(std::chrono::milliseconds timeout);

private:
    std::mutex m_doneLock;
    std::condition_variable m_doneSignal;
    bool m_finished = false; // under m_doneLock: the waiters' view of `done`
};

// The worker's thread procedure; `job` is a CheckJob. The result is the thread's exit code.
unsigned CheckerThreadProc(void* job);

// Starts CheckerThreadProc on a prepared job. When no thread can be started the run ends at once,
// as any run ends: outcome NotStarted, `done` set.
bool StartChecker(CheckJob& job, platform::CThread& thread);
// The same for a job that must outlive whoever started the run: the worker holds a share of `job`
// until its very end, so the job and whatever the share keeps alive with it (the notices and the
// end notice, say) are never freed under a worker that is still running.
bool StartChecker(std::shared_ptr<CheckJob> job, platform::CThread& thread);

// The run a job has just finished; the front end adds the failed saves it counted. Only while
// `done` is set.
FinishedRun FinishedRunOf(const CheckJob& job);
