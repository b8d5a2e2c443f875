#include "Comparison.h"
#include "BackupBytes.h"

#include <algorithm>

#include "BackupBytes.h"

#include <algorithm>
#include <utility>

const char* ComparedStatusName(ComparedStatus status)
{
    constexpr const char* kNames[] = {"unchanged",      "changed",        "added",  "removed",
                                      "damaged-in-new", "damaged-in-old", "damaged"};
    return kNames[static_cast<int>(status)];
}

SameRecord SameStoredBytes(CBackupBytes& older, CBackupBytes& newer)
{
    return [&older, &newer](const BackupProgram& olderProgram, const BackupProgram& newerProgram) {
        const auto a = older.Program(olderProgram);
        const auto b = newer.Program(newerProgram);
        return !a.empty() && std::equal(a.begin(), a.end(), b.begin(), b.end());
    };
}

namespace
{
ComparedStatus StatusOf(const BackupProgram* older, const BackupProgram* newer, const SameRecord& sameRecord)
{
    const bool olderIntact = older != nullptr && older->intact;
    const bool newerIntact = newer != nullptr && newer->intact;
    if (olderIntact && newerIntact)
        return sameRecord(*older, *newer) ? ComparedStatus::Unchanged : ComparedStatus::Changed;
    if (newerIntact)
        return older == nullptr ? ComparedStatus::Added : ComparedStatus::DamagedInOld;
    if (olderIntact)
        return newer == nullptr ? ComparedStatus::Removed : ComparedStatus::DamagedInNew;
    return ComparedStatus::Damaged;
}
}

std::vector<ComparedProgram> CompareBackups(const BackupContents& older, const BackupContents& newer,
                                            const SameRecord& sameRecord)
{
    std::vector<ComparedProgram> compared;
    for (const BackupProgram& program : newer.programs)
    {
        const BackupProgram* inOlder = older.Find(program.name);
        compared.push_back({program.name, StatusOf(inOlder, &program, sameRecord),
                            inOlder ? std::optional(*inOlder) : std::nullopt, program});
    }
    for (const BackupProgram& program : older.programs)
    {
        if (newer.Find(program.name) == nullptr)
            compared.push_back({program.name, StatusOf(&program, nullptr, sameRecord), program, std::nullopt});
    }
    return compared;
}

bool CompareCheckedBackups(BackupComparison& comparison)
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
            return false;
        }
    }
    comparison.programs = CompareBackups(comparison.olderContents, comparison.newerContents,
                                         SameStoredBytes(olderBytes, newerBytes));
    return true;
}
