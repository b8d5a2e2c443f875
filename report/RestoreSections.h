#pragma once

#include <Restore.h>

#include <string>

// What the page of a mended file adds to the file's own report: the restored programs and those
// only older backups hold, with their backups and offsets.
std::u16string RestoreSections(const FinishedRestore& restore);
