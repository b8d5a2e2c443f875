#pragma once

#include "RestorePlan.h"

#include <string>
#include <vector>

// Of the stored-program files named to mend `file`, the older backups, newest first by
// modification time whatever the order given (ties by path). The file itself, any second name of
// it, cleaned copies and a file named twice are passed over.
std::vector<OlderBackup> OlderBackupsAmong(const std::vector<std::u16string>& paths, const std::u16string& file);
