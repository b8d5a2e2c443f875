#pragma once

#include <Check.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A finished run with the messages it gave while it ran, to be told with its block.
struct CheckedFile
{
    FinishedRun run;
    std::vector<std::u16string> messages;
    std::u16string reportProblem; // why its report could not be written; empty when written or not asked for
};

// Checks stored-program files for the command line, from any number of threads at once, and hands
// back what each run found. On a terminal the count of records rises live; failed saves of active
// program files are kept for the file's block, and so is an active program file that replaces
// one written earlier in the same command. `stop` set (by an interrupt) stops each run at its next
// record.
class CFileCheck
{
public:
    explicit CFileCheck(const std::atomic<std::int32_t>& stop);

    CheckedFile Run(const CheckRequest& request);

    bool StopAsked() const { return m_stop.load() != 0; }
    // False when `path` was written before in this command.
    bool FirstSave(const std::u16string& path);

private:
    const std::atomic<std::int32_t>& m_stop;
    bool m_showsProgress;
    std::mutex m_savedLock;
    std::set<std::u16string> m_savedFiles;
};
