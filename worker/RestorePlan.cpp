#include "RestorePlan.h"

#include <algorithm>
#include <set>

std::uint64_t RestorePlan::Size() const
{
    std::uint64_t size = 0;
    for (const RestoredPiece& piece : pieces)
        size += piece.program.size;
    return size;
}

namespace
{
const BackupProgram* IntactIn(const BackupContents& contents, const std::u16string& name)
{
    const BackupProgram* program = contents.Find(name);
    return program != nullptr && program->intact ? program : nullptr;
}

// The same version where a backup holds it, else the newest intact copy.
std::optional<RestoredPiece> CopyFor(const ExaminedRecord& damaged, const std::vector<BackupContents>& older)
{
    std::optional<RestoredPiece> newest;
    for (std::size_t i = 0; i < older.size(); ++i)
    {
        const BackupProgram* program = IntactIn(older[i], damaged.name);
        if (program == nullptr)
            continue;
        const bool same = program->crcStored == damaged.crcStored;
        if (same)
            return RestoredPiece{i, *program, true, damaged.offset};
        if (!newest)
            newest = RestoredPiece{i, *program, false, damaged.offset};
    }
    return newest;
}

std::vector<OnlyInOlder> OnlyInOlderBackups(const BackupContents& file, const std::vector<BackupContents>& older,
                                            bool withMissing)
{
    std::vector<OnlyInOlder> found;
    std::set<std::u16string> listed;
    for (std::size_t i = 0; i < older.size(); ++i)
    {
        for (const BackupProgram& program : older[i].programs)
        {
            if (program.intact && file.Find(program.name) == nullptr && listed.insert(program.name).second)
                found.push_back({i, program, withMissing});
        }
    }
    return found;
}
}

RestorePlan PlanRestore(const FinishedRun& file, const std::vector<BackupContents>& older, bool withMissing)
{
    const BackupContents contents = ContentsOf(file);
    RestorePlan plan;
    std::set<std::u16string> sought;
    for (const ExaminedRecord& record : file.records)
    {
        if (IsKept(record.verdict))
            plan.pieces.push_back(
                {std::nullopt, {record.name, true, record.offset, record.size, record.crcStored}, false, std::nullopt});
        else if (IsDamagedRecord(record) && !IntactIn(contents, record.name) && sought.insert(record.name).second)
        {
            if (std::optional<RestoredPiece> copy = CopyFor(record, older))
                plan.pieces.push_back(std::move(*copy));
        }
    }
    plan.onlyInOlder = OnlyInOlderBackups(contents, older, withMissing);
    if (withMissing)
    {
        for (const OnlyInOlder& missing : plan.onlyInOlder)
            plan.pieces.push_back({missing.older, missing.program, false, std::nullopt});
    }
    return plan;
}

bool MendsEveryDamagedRecord(const FinishedRun& file, const RestorePlan& plan)
{
    return std::all_of(file.records.begin(), file.records.end(), [&plan](const ExaminedRecord& record) {
        return !IsDamagedRecord(record) ||
               std::any_of(plan.pieces.begin(), plan.pieces.end(),
                           [&record](const RestoredPiece& piece) { return piece.program.name == record.name; });
    });
}
