#include "FileCheck.h"
#include "Output.h"

#include <Paths.h>
#include <Words.h>

#include <chrono>

namespace
{
constexpr std::chrono::milliseconds kProgressPeriod{100};

// What one run tells, kept with the run.
class CRunListener : public ICheckListener
{
public:
    CRunListener(CFileCheck& check, bool showsProgress, std::vector<std::u16string>& messages)
        : m_check(check), m_showsProgress(showsProgress), m_messages(messages)
    {
    }

private:
    bool StopAsked() override { return m_check.StopAsked(); }

    // Most checks end before the first update would show: the count is shown only for those that
    // take long enough to be watched.
    void OnCounted(std::uint16_t count) override
    {
        if (!m_showsProgress)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastShown < kProgressPeriod)
            return;
        m_lastShown = now;
        output::ShowProgress(CountLine(count));
    }

    void OnSaved(const std::u16string& name, const std::u16string& path) override
    {
        if (!m_check.FirstSave(platform::FileNameKey(path)))
            m_messages.push_back(ActiveProgramReplaced(name));
    }

    void OnNotSaved(const std::u16string& name) override { m_messages.push_back(ActiveProgramNotSaved(name)); }

    CFileCheck& m_check;
    bool m_showsProgress;
    std::vector<std::u16string>& m_messages;
    std::chrono::steady_clock::time_point m_lastShown = std::chrono::steady_clock::now();
};
}

CFileCheck::CFileCheck(const std::atomic<std::int32_t>& stop) : m_stop(stop), m_showsProgress(output::ShowsProgress())
{
}

CheckedFile CFileCheck::Run(const CheckRequest& request)
{
    CheckedFile checked;
    CRunListener listener(*this, m_showsProgress, checked.messages);
    checked.run = RunCheck(request, listener);
    if (m_showsProgress)
        output::ClearProgress();
    return checked;
}

bool CFileCheck::FirstSave(const std::u16string& path)
{
    std::lock_guard lock(m_savedLock);
    return m_savedFiles.insert(path).second;
}
