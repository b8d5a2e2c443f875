#pragma once

#include "CommandLine.h"

// jobsift-cli --save-active --from-offset N FILE: the intact program that starts at offset N
// written as NAME@N.pga, wherever a walk would put it, so that an older copy can be rolled back.
// The exit status: 0 when it was written, 2 otherwise.
// `outFolder`: where its outputs go; empty: as without --out.
int OffsetMode(const CommandLine& line, const std::u16string& outFolder);
