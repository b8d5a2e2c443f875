#pragma once

#include "CommandLine.h"

// jobsift-cli --compare OLD NEW: what became of each program between two backups. The exit status:
// 0 when every program is unchanged and neither backup has damage, 1 otherwise, 2 when a file
// could not be checked or the page could not be written.
// `outFolder`: where its outputs go; empty: as without --out.
int CompareMode(const CommandLine& line, const std::u16string& outFolder);
