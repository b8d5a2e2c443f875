#pragma once

#include "CliWords.h"

#include <FinishedRun.h>

#include <string>

// The --brief line of a finished run: its verdict, the file as given, and the few words that say
// why. `outputProblem` says why an output of the command for it (its report) was not written.
std::u16string BriefOf(const FinishedRun& run, const std::u16string& outputProblem);
