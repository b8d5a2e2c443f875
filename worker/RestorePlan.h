#pragma once

#include "BackupContents.h"

#include <FileSystem.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A backup older than the file to mend.
struct OlderBackup
{
    std::u16string path; // as given, or as found in a folder given
    platform::ModifiedTime modified;
};

// One program of the restored file and where its bytes come from.
struct RestoredPiece
{
    std::optional<std::size_t> older; // the older backup it comes from; none for the file's own
    BackupProgram program;            // as its source holds it
    bool sameVersion = false;         // its stored checksum is that of the damaged record it replaces
    // The offset in the file of the damaged record it replaces; none for the file's own programs
    // and for those only older backups hold.
    std::optional<std::uint64_t> inPlaceOf;
};

// A program that older backups hold intact and the file holds no record of: perhaps deleted on
// the controller, so taken only when asked.
struct OnlyInOlder
{
    std::size_t older = 0; // the newest older backup that holds it
    BackupProgram program;
    bool taken = false;
};

struct RestorePlan
{
    std::vector<RestoredPiece> pieces; // in the order of the restored file
    std::vector<OnlyInOlder> onlyInOlder;

    std::uint64_t Size() const;
};

// How a file is mended from older backups, given newest first. Each damaged record of the file
// whose name is not intact in it takes the place of the first such record of its name: the
// record of the newest older backup with the same stored checksum (the same version), failing
// that of the newest one that holds the name intact. With `withMissing` the programs only older
// backups hold follow the file's own, newest backup first and each backup in file order.
RestorePlan PlanRestore(const FinishedRun& file, const std::vector<BackupContents>& older, bool withMissing);

// True when every damaged record of the file has a program of its name in the plan.
bool MendsEveryDamagedRecord(const FinishedRun& file, const RestorePlan& plan);
