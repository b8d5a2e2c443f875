#pragma once

#include "Check.h"
#include "RestorePlan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The restored file: in `outputFolder` (beside the file it mends when empty), under the cleaned
// file's name. Empty when the file's folder cannot be found.
std::u16string RestoredFilePath(const std::u16string& filePath, const std::u16string& outputFolder);

struct RestoredFile
{
    bool fits = true; // false: the programs would not fit in the memory, and nothing was written
    RunOutcome outcome = RunOutcome::Completed;
    std::u16string path; // full path of the file written; empty when none was
    std::uint64_t size = 0;
    std::u16string systemReason; // why the file could not be created, where the system said
    std::uint32_t failedSaves = 0;
};

// Writes the programs of the plan, each byte for byte as its source stores it, to the restored
// file in one piece, and with `saveActive` each one as an active program file. Sources are read
// again and never written; a program that is no longer where its check found it fails the read.
// Nothing is written when they would not fit in the memory, and a stop asked for (the listener
// is asked between sources and before the file takes its name) leaves the older file as it was.
RestoredFile WriteRestored(const std::u16string& filePath, const std::vector<OlderBackup>& older,
                           const RestorePlan& plan, bool saveActive, const std::u16string& outputFolder,
                           ICheckListener& listener);

// Checks each older backup as `options` say, two at a time, for what it holds; the listener is
// asked from both threads whether to stop. One that
// cannot be checked is left out of `older` and its run handed to `onFailed`. False once the
// listener asked for a stop.
bool CheckOlderBackups(std::vector<OlderBackup>& older, const CheckOptions& options, ICheckListener& listener,
                       std::vector<BackupContents>& contents,
                       const std::function<void(const FinishedRun& failed)>& onFailed);

// The file's run tells of the restored file as of its cleaned file.
void NameRestoredFile(FinishedRun& run, const RestoredFile& restored);

// A file mended from older backups: its check, the older backups used, newest first, and what
// was taken from which. The file's run names the restored file as its cleaned file.
struct FinishedRestore
{
    FinishedRun file;
    std::vector<OlderBackup> older;
    RestorePlan plan;
};
