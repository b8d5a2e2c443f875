#include "BackupContents.h"


const BackupProgram* BackupContents::Find(const std::u16string& name) const
{
    const auto found = indexOf.find(name);
    return found == indexOf.end() ? nullptr : &programs[found->second];
}

CheckOptions BackupCheckOptions()
{
    CheckOptions options;
    options.salvage = true;
    options.writeCleaned = false;
    return options;
}

bool IsDamagedRecord(const ExaminedRecord& record)
{
    return record.verdict == Verdict::Bad || record.verdict == Verdict::UnknownState;
}

namespace
{
BackupProgram ProgramOf(const ExaminedRecord& record)
{
    return {record.name, IsKept(record.verdict), record.offset, record.size, record.crcStored};
}
}

// A kept record takes the place of the damaged records of its name listed before it; a damaged
// record never takes the place of a kept one or of an earlier damaged one.
BackupContents ContentsOf(const FinishedRun& run)
{
    BackupContents contents;
    contents.hasDamage = !run.results.skipped.empty();
    for (const ExaminedRecord& record : run.records)
    {
        const bool kept = IsKept(record.verdict);
        const bool damaged = IsDamagedRecord(record);
        contents.hasDamage = contents.hasDamage || damaged;
        if (!kept && !damaged)
            continue;
        const auto [at, added] = contents.indexOf.try_emplace(record.name, contents.programs.size());
        if (added)
            contents.programs.push_back(ProgramOf(record));
        else if (kept)
            contents.programs[at->second] = ProgramOf(record);
    }
    return contents;
}
