#pragma once

#include <Restore.h>

#include <string>

// The report of a mended file for people: the file's own report, where a damaged program that was
// restored no longer counts as bad, then the restored programs and those only older backups hold,
// each with the backup it comes from.
std::u16string RestoreText(const FinishedRestore& restore);

// The file's run as its own report shows it: the damaged records of a restored name are mended.
FinishedRun UnmendedRun(const FinishedRestore& restore);
