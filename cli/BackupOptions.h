#pragma once

#include "CommandLine.h"

#include <cstddef>
#include <string>
#include <vector>

// The options for several backups: --compare, --restore-from PATH (or --restore-from=PATH, as
// often as wanted), --with-missing, and --from-offset N (or --from-offset=N) with --save-active.
// True when arguments[i] is one of them; an option that takes a value takes the next argument
// when it is not written with '=', and `i` moves past it. A value that is missing or no offset
// sets the line's problem.
bool SetBackupOption(CommandLine& line, const std::vector<std::u16string>& arguments, std::size_t& i);

// Why these options do not go with the rest of the line; empty when they do.
std::u16string BackupConflict(const CommandLine& line);
