#pragma once

#include <ExaminedRecord.h>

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
std::u16string BadList(const std::vector<ExaminedRecord>& records);
