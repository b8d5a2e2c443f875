#pragma once

#include <Restore.h>

#include <string>

// The report of a mended file as one line of JSON: the file's own object and the restored
// programs in the restored file's order, those only older backups hold, and the older backups in
// the order used.
std::u16string RestoreJson(const FinishedRestore& restore);
