#include "BackupWork.h"

#include "StopOnlyListener.h"

#include <Words.h>

#include <BackupContents.h>

#include <utility>

RunWork CompareWork(std::shared_ptr<BackupComparison> comparison, std::u16string olderPath, std::u16string newerPath)
{
    return [comparison, olderPath, newerPath](ICheckListener& listener) {
        CStopOnlyListener stop(listener);
        for (auto [path, run] : {std::pair{&olderPath, &comparison->older}, std::pair{&newerPath, &comparison->newer}})
        {
            *run = RunCheck({*path, BackupCheckOptions()}, stop);
            if (run->outcome == RunOutcome::Aborted || IsFailure(run->outcome))
                return *run;
        }
        if (!CompareCheckedBackups(*comparison))
            return IsFailure(comparison->older.outcome) ? comparison->older : comparison->newer;
        return comparison->newer;
    };
}

// The report of the last check is one choice away in the system menu: the file's check describes
// its source for it.
RunWork RestoreCheckWork(std::shared_ptr<RestoreState> state, std::u16string path, std::vector<OlderBackup> older)
{
    return [state, path, older](ICheckListener& listener) mutable {
        CheckOptions options = BackupCheckOptions();
        options.describeSource = true;
        FinishedRun file = RunCheck({path, options}, listener);
        if (file.outcome == RunOutcome::Aborted || IsFailure(file.outcome))
            return file;
        CStopOnlyListener stop(listener);
        if (!CheckOlderBackups(older, BackupCheckOptions(), stop, state->contents,
                               [&state](const FinishedRun& failed) { state->unreadable.push_back(FailureLine(failed)); }))
            file.outcome = RunOutcome::Aborted;
        state->restore.file = file;
        state->restore.older = std::move(older);
        return file;
    };
}

// The count stays the file's: the write examines no record.
RunWork RestoreWriteWork(std::shared_ptr<RestoreState> state, bool saveActive)
{
    return [state, saveActive](ICheckListener& listener) {
        FinishedRestore& restore = state->restore;
        listener.OnCounted(restore.file.count);
        state->restored = WriteRestored(restore.file.path, restore.older, restore.plan, saveActive, {}, listener);
        NameRestoredFile(restore.file, state->restored);
        FinishedRun run = restore.file;
        run.outcome = state->restored.outcome;
        run.results.systemReason = state->restored.systemReason;
        return run;
    };
}
