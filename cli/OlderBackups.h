#pragma once

#include <RestorePlan.h>

#include <string>
#include <vector>

// The older backups that --restore-from words name for mending `file`, newest first by
// modification time whatever the order given (ties by path). A folder stands for every .pgs file
// in and below it, as FILE does. The file itself, any second name of it, cleaned copies and a file
// named twice are passed over. `unreadable` gets a line for each word or file that cannot be an
// older backup.
std::vector<OlderBackup> OlderBackupsFor(const std::vector<std::u16string>& words, const std::u16string& file,
                                         std::vector<std::u16string>& unreadable);
