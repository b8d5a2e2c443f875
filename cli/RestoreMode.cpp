#include "RestoreMode.h"

#include "BackupChecks.h"
#include "ExitStatus.h"
#include "OlderBackups.h"
#include "Output.h"

#include <ReportFile.h>
#include <RestoreJson.h>
#include <RestoreSections.h>
#include <RestoreText.h>
#include <TextReport.h>
#include <OutcomeText.h>
#include <Words.h>

#include <BackupContents.h>
#include <Restore.h>
#include <SourcePath.h>

#include <Paths.h>

#include <algorithm>

namespace
{
// What the older backups hold, each left out with a message when it cannot be read; false once
// an interrupt came.
bool CheckOlder(CBackupChecks& checks, std::vector<OlderBackup>& older, std::vector<BackupContents>& contents,
                ExitStatus& status)
{
    const bool checked = CheckOlderBackups(older, checks.Options(), checks.Listener(), contents,
                                           [&status](const FinishedRun& failed) {
                                               output::Message(u"jobsift-cli: " + FailureLine(failed));
                                               status = std::max(status, kExitDamaged);
                                           });
    return checked && !CBackupChecks::InterruptCame();
}

ExitStatus StatusOf(const FinishedRestore& restore, const RestoredFile& restored)
{
    if (!restored.fits || IsFailure(restored.outcome) || restored.failedSaves != 0)
        return kExitFailed;
    const FinishedRun& file = restore.file;
    return MendsEveryDamagedRecord(file, restore.plan) && file.results.skipped.empty() ? kExitClean : kExitDamaged;
}

void Report(const CommandLine& line, const FinishedRestore& restore, const RestoredFile& restored)
{
    if (line.json)
        output::Print(RestoreJson(restore));
    else
        output::Print(RestoreText(restore) + (line.list ? RecordTable(restore.file) : std::u16string()));
    if (!restored.fits)
        output::Message(ErrorLine(RestoredDoNotFit(), {}));
    else if (IsFailure(restored.outcome))
        output::Message(ErrorLine(OutcomeText(restored.outcome), restored.systemReason));
}

// The file's check, or the exit status of a command that cannot go on.
std::optional<int> CheckFile(CBackupChecks& checks, const std::u16string& path, FinishedRun& run)
{
    if (!IsStoredProgramPath(path))
    {
        output::Message(ShownName(path) + u": " + ImproperPath());
        return kExitFailed;
    }
    std::optional<FinishedRun> checked = checks.Check(path);
    if (!checked)
        return CBackupChecks::Interrupted();
    run = std::move(*checked);
    if (!IsFailure(run.outcome))
        return std::nullopt;
    output::Message(FailureLine(run));
    return kExitFailed;
}
}

int RestoreMode(const CommandLine& line, const std::u16string& outFolder)
{
    const std::u16string& path = line.files.front();
    std::vector<std::u16string> unreadable;
    FinishedRestore restore;
    restore.older = OlderBackupsFor(line.restoreFrom, path, unreadable);
    ExitStatus status = kExitClean;
    for (const std::u16string& problem : unreadable)
        output::Message(u"jobsift-cli: " + problem);
    if (!unreadable.empty())
        status = kExitDamaged;
    CBackupChecks checks(line.report);
    if (const std::optional<int> stopped = CheckFile(checks, path, restore.file))
        return *stopped;
    std::vector<BackupContents> contents;
    if (!CheckOlder(checks, restore.older, contents, status))
        return CBackupChecks::Interrupted();
    restore.plan = PlanRestore(restore.file, contents, line.withMissing);
    const RestoredFile restored = WriteRestored(path, restore.older, restore.plan, line.saveActive, outFolder,
                                                checks.Listener());
    if (restored.outcome == RunOutcome::Aborted)
        return CBackupChecks::Interrupted();
    NameRestoredFile(restore.file, restored);
    Report(line, restore, restored);
    status = std::max(status, StatusOf(restore, restored));
    if (line.report && !WriteReportFile(restore.file, RestoreSections(restore)))
    {
        output::Message(u"jobsift-cli: " + ReportNotWritten(path));
        status = kExitFailed;
    }
    return status;
}
