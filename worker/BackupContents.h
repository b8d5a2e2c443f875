#pragma once

#include "FinishedRun.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// What one backup holds by program name, as a salvage (not past the end mark) finds it. Names
// are compared unit by unit as the header stores them.
//
// A name is intact when the salvage keeps a program of that name (good or recovered; there is at
// most one), and damaged when none is kept but a record of that name is bad or of unrecognised
// state.
struct BackupProgram
{
    std::u16string name;
    bool intact = false;
    // The kept record of the name, or for a damaged name its first damaged record.
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t crcStored = 0;
};

struct BackupContents
{
    std::vector<BackupProgram> programs; // each name once, in file order
    // The salvage walk listed a bad or unrecognised-state record or skipped a stretch.
    bool hasDamage = false;

    // Where each name stands in `programs`.
    std::unordered_map<std::u16string, std::size_t> indexOf;

    // The entry of `name`, or none when the backup holds no record of it.
    const BackupProgram* Find(const std::u16string& name) const;
};

// How a backup is checked to tell what it holds: a salvage that writes nothing.
CheckOptions BackupCheckOptions();

// What the finished salvage run of a backup says it holds.
BackupContents ContentsOf(const FinishedRun& run);

// True for a record that makes its name damaged where no program of the name is kept.
bool IsDamagedRecord(const ExaminedRecord& record);
