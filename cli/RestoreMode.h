#pragma once

#include "CommandLine.h"

// jobsift-cli --restore-from OLDER... FILE: the file's salvage, mended from older backups. The
// exit status: 0 when every damaged record is mended and the walk skipped nothing, 1 otherwise
// or when an older backup could not be read, 2 when the file could not be checked, the mended
// file not written or the restored programs do not fit.
// `outFolder`: where its outputs go; empty: as without --out.
int RestoreMode(const CommandLine& line, const std::u16string& outFolder);
