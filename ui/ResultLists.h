#pragma once

#include <ExaminedRecord.h>
#include <FinishedRun.h>
#include <Restore.h>

#include <string>
#include <vector>

// The dialog's two lists, each entry followed by "\r\n", ready for a multi-line edit control.
// A name shows as ListedName gives it, so one name is always one entry.
// The good list holds the kept programs, a recovered one as "NAME (recovered)"; the bad list the
// bad ones, those of unknown state and, as "NAME (duplicate, left out)", the duplicates.
// A name as the dialog shows it: as the command line prints it (PrintableName), and an empty one
// as "", as the command line shows it too, never as a blank line.
std::u16string ListedName(const std::u16string& name);

std::u16string GoodList(const std::vector<ExaminedRecord>& records);
// Once the run has ended, its results add to the bad list: the program the file ends inside, as
// "NAME (cut short)", and last the intact programs left after the 100th record, as
// "NAME (after the 100th record, left out)".
std::u16string BadList(const std::vector<ExaminedRecord>& records, const CheckResults& results = {});

// The lists of a restore. The good list holds the programs of the restored file in its order,
// each taken from an older backup as "NAME (from OLDER.pgs)"; the bad list leaves out the damaged
// records of a restored name.
std::u16string RestoredGoodList(const FinishedRestore& restore);
std::u16string RestoredBadList(const FinishedRestore& restore);
