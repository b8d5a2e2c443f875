#include "FileCheck.h"
#include "Output.h"

#include <Paths.h>
#include <Words.h>

namespace
{
constexpr std::chrono::milliseconds kProgressPeriod{100};
}

CFileCheck::CFileCheck(const std::atomic<std::int32_t>& stop) : m_stop(stop), m_showsProgress(output::ShowsProgress())
{
}

FinishedRun CFileCheck::Run(const CheckRequest& request)
{
    m_lastShown = std::chrono::steady_clock::now();
    FinishedRun run = RunCheck(request, *this);
    if (m_showsProgress)
        output::ClearProgress();
    return run;
}

bool CFileCheck::StopAsked()
{
    return m_stop.load() != 0;
}

// Most checks end before the first update would show: the count is shown only for those that
// take long enough to be watched.
void CFileCheck::OnRecord(const ExaminedRecord& /*record*/, std::uint16_t count)
{
    if (!m_showsProgress)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastShown < kProgressPeriod)
        return;
    m_lastShown = now;
    output::ShowProgress(CountLine(count));
}

void CFileCheck::OnSaved(const std::u16string& name, const std::u16string& path)
{
    if (!m_savedFiles.insert(platform::FileNameKey(path)).second)
        output::Message(ActiveProgramReplaced(name));
}

void CFileCheck::OnNotSaved(const std::u16string& name)
{
    output::Message(ActiveProgramNotSaved(name));
}
