#include "BackupContents.h"

#include <algorithm>
#include <map>

const BackupProgram* BackupContents::Find(const std::u16string& name) const
{
    const auto found = std::find_if(programs.begin(), programs.end(),
                                    [&name](const BackupProgram& program) { return program.name == name; });
    return found == programs.end() ? nullptr : &*found;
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
    std::map<std::u16string, std::size_t> indexOf;
    for (const ExaminedRecord& record : run.records)
    {
        const bool kept = IsKept(record.verdict);
        const bool damaged = IsDamagedRecord(record);
        contents.hasDamage = contents.hasDamage || damaged;
        if (!kept && !damaged)
            continue;
        const auto [at, added] = indexOf.try_emplace(record.name, contents.programs.size());
        if (added)
            contents.programs.push_back(ProgramOf(record));
        else if (kept)
            contents.programs[at->second] = ProgramOf(record);
    }
    return contents;
}
