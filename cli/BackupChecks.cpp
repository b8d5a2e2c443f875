#include "BackupChecks.h"

#include "Output.h"

#include <BackupContents.h>
#include <Words.h>

namespace
{
CheckOptions OptionsFor(bool describeSource)
{
    CheckOptions options = BackupCheckOptions();
    options.describeSource = describeSource;
    return options;
}
}

CBackupChecks::CBackupChecks(bool describeSource) : m_options(OptionsFor(describeSource))
{
}

void CBackupChecks::CListener::OnNotSaved(const std::u16string& name)
{
    output::Message(ActiveProgramNotSaved(name));
}

std::optional<FinishedRun> CBackupChecks::Check(const std::u16string& path)
{
    if (InterruptCame())
        return std::nullopt;
    FinishedRun run = RunCheck({path, m_options}, m_listener);
    if (run.outcome == RunOutcome::Aborted)
        return std::nullopt;
    return run;
}

bool CBackupChecks::InterruptCame()
{
    return platform::CInterruptWatch::ExitStatus() != 0;
}

int CBackupChecks::Interrupted()
{
    output::Message(u"jobsift-cli: interrupted");
    return platform::CInterruptWatch::ExitStatus();
}
