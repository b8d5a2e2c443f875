#include "CompareMode.h"

#include "BackupChecks.h"
#include "ExitStatus.h"
#include "Output.h"

#include <ComparisonJson.h>
#include <ComparisonPage.h>
#include <ComparisonText.h>
#include <ReportFile.h>
#include <Words.h>

#include <BackupBytes.h>
#include <Comparison.h>
#include <SourcePath.h>

#include <algorithm>

namespace
{
// Both checks, or the exit status of a command that cannot go on.
std::optional<int> CheckBoth(const CommandLine& line, BackupComparison& comparison)
{
    for (const std::u16string& path : line.files)
    {
        if (!IsStoredProgramPath(path))
        {
            output::Message(ShownName(path) + u": " + ImproperPath());
            return kExitFailed;
        }
    }
    CBackupChecks checks;
    std::optional<FinishedRun> older = checks.Check(line.files[0]);
    std::optional<FinishedRun> newer = older ? checks.Check(line.files[1]) : std::nullopt;
    if (!newer)
        return CBackupChecks::Interrupted();
    comparison.older = std::move(*older);
    comparison.newer = std::move(*newer);
    bool failed = false;
    for (const FinishedRun* run : {&comparison.older, &comparison.newer})
    {
        if (IsFailure(run->outcome))
        {
            output::Message(FailureLine(*run));
            failed = true;
        }
    }
    return failed ? std::optional<int>(kExitFailed) : std::nullopt;
}

std::optional<int> CompareContents(BackupComparison& comparison)
{
    comparison.olderContents = ContentsOf(comparison.older);
    comparison.newerContents = ContentsOf(comparison.newer);
    CBackupBytes olderBytes;
    CBackupBytes newerBytes;
    for (auto [bytes, run] : {std::pair{&olderBytes, &comparison.older}, std::pair{&newerBytes, &comparison.newer}})
    {
        if (!bytes->Load(run->path))
        {
            run->outcome = RunOutcome::ReadFailed;
            output::Message(FailureLine(*run));
            return kExitFailed;
        }
    }
    comparison.programs = CompareBackups(comparison.olderContents, comparison.newerContents,
                                         SameStoredBytes(olderBytes, newerBytes));
    return std::nullopt;
}

ExitStatus StatusOf(const BackupComparison& comparison)
{
    const bool unchanged =
        std::all_of(comparison.programs.begin(), comparison.programs.end(),
                    [](const ComparedProgram& program) { return program.status == ComparedStatus::Unchanged; });
    return unchanged && !comparison.olderContents.hasDamage && !comparison.newerContents.hasDamage ? kExitClean
                                                                                                      : kExitDamaged;
}
}

int CompareMode(const CommandLine& line, const std::u16string& outFolder)
{
    BackupComparison comparison;
    if (const std::optional<int> stopped = CheckBoth(line, comparison))
        return *stopped;
    if (const std::optional<int> failed = CompareContents(comparison))
        return *failed;
    output::Print(line.json ? ComparisonJson(comparison) : ComparisonText(comparison));
    if (line.report && !WritePageFile(ComparisonPagePath(comparison.newer.path, outFolder), ComparisonPage(comparison),
                                      comparison.newer.results.sourcePermissions))
    {
        output::Message(u"jobsift-cli: " + ReportNotWritten(comparison.newer.path));
        return kExitFailed;
    }
    return StatusOf(comparison);
}
