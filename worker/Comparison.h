#pragma once

#include "BackupContents.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What became of a program name between an older backup and a newer one. The printers' words
// follow this order.
enum class ComparedStatus
{
    Unchanged,    // intact in both, the same record byte for byte
    Changed,      // intact in both, other bytes
    Added,        // intact in the newer, no record of the name in the older
    Removed,      // intact in the older, no record of the name in the newer
    DamagedInNew, // intact in the older, damaged in the newer
    DamagedInOld, // damaged in the older, intact in the newer
    Damaged,      // intact in neither, damaged in one or both
};

// The word for a status, the same in JSON and on the page: "damaged-in-new".
const char* ComparedStatusName(ComparedStatus status);

struct ComparedProgram
{
    std::u16string name;
    ComparedStatus status = ComparedStatus::Unchanged;
    std::optional<BackupProgram> older; // none where that backup has no record of the name
    std::optional<BackupProgram> newer;
};

class CBackupBytes;

// Tells whether the intact records of one name in the two backups are the same bytes.
using SameRecord = std::function<bool(const BackupProgram& older, const BackupProgram& newer)>;

// Two intact records compared as the files hold them now: a record no longer there is not the
// same. Both must outlive the comparison.
SameRecord SameStoredBytes(CBackupBytes& older, CBackupBytes& newer);

// Every name found in either backup, once: the newer backup's names in its file order, then the
// older one's other names in its order.
std::vector<ComparedProgram> CompareBackups(const BackupContents& older, const BackupContents& newer,
                                            const SameRecord& sameRecord);

// Two backups side by side: their checks, what each holds and what became of each name.
struct BackupComparison
{
    FinishedRun older;
    FinishedRun newer;
    BackupContents olderContents;
    BackupContents newerContents;
    std::vector<ComparedProgram> programs;
};

// Fills in what each backup holds and what became of each name, from their finished checks; the
// intact records of a name are compared as the files hold them now, and a record no longer there
// is not the same. False when a backup could not be read again: its run's outcome then says so.
bool CompareCheckedBackups(BackupComparison& comparison);
