#pragma once

#include <CheckJob.h>
#include <Comparison.h>
#include <Restore.h>

#include <memory>
#include <string>
#include <vector>

// The work of the dialog's runs that span several backups, each done on the job's worker. What
// they find goes into a state the dialog shares with the work, so that a worker that outlives the
// dialog still has it.

// The file in the path box (newer) compared with another backup (older), both checked as
// salvages that write nothing. The run ends as the first check that failed, or as completed.
RunWork CompareWork(std::shared_ptr<BackupComparison> comparison, std::u16string olderPath,
                    std::u16string newerPath);

// A restore of the file from older backups, in two runs: the checks, then the write.
struct RestoreState
{
    FinishedRestore restore; // the file's check and the older backups read, once checked
    std::vector<BackupContents> contents; // what each of those older backups holds
    std::vector<std::u16string> unreadable; // an error line for each older backup left out
    RestoredFile restored;
};

// Checks the file, whose records and count are the run's, then each older backup; the run ends
// as the file's check.
RunWork RestoreCheckWork(std::shared_ptr<RestoreState> state, std::u16string path, std::vector<OlderBackup> older);
// Writes the restored file as the state's plan says; the file's check then tells of the restored
// file as of its cleaned file, and the run ends as the write.
RunWork RestoreWriteWork(std::shared_ptr<RestoreState> state, bool saveActive);
