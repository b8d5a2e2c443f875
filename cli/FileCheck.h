#pragma once

#include <Check.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>

// Checks stored-program files one after another for the command line and hands back what each
// run found. On a terminal the count of records rises live; failed saves of active program files
// are told as they happen, and so is an active program file that replaces one written earlier in
// the same command. `stop` set (by an interrupt) stops the run at its next record.
class CFileCheck : public ICheckListener
{
public:
    CFileCheck(const std::atomic<std::int32_t>& stop, bool saveActive, CheckOptions options);

    FinishedRun Run(const std::u16string& path);

private:
    bool StopAsked() override;
    void OnRecord(const ExaminedRecord& record, std::uint16_t count) override;
    void OnSaved(const std::u16string& name, const std::u16string& path) override;
    void OnNotSaved(const std::u16string& name) override;

    const std::atomic<std::int32_t>& m_stop;
    bool m_saveActive;
    CheckOptions m_options;
    bool m_showsProgress;
    std::chrono::steady_clock::time_point m_lastShown;
    std::set<std::u16string> m_savedFiles;
};
