#pragma once

#include "CommandLine.h"
#include "Inputs.h"

#include <string>
#include <vector>

// Where the outputs of one file's check go, worked out before the check so that they can be held
// against every source and every other output of the command.
struct PlannedOutputs
{
    std::u16string outputFolder; // the cleaned file's and the report's; empty: beside the source
    std::u16string activeFolder; // the active program files'; empty: the current folder
    // Every name the check may write: the cleaned file (empty with --test), then the folder of
    // its active program files and the report. None when the source's folder cannot be found:
    // the check fails on its own.
    std::u16string cleaned;
    std::vector<std::u16string> others;
};

// `outFolder` is the folder of --out as the system resolves it, or empty. With `several` files
// in the command each keeps its active program files in a folder of its own beside its cleaned
// file, named as the cleaned file less its extension ("line3__"), so that programs of two
// sources never meet; a lone file keeps them in the current folder, or in --out's.
PlannedOutputs PlanOutputs(const CommandLine& line, const std::u16string& outFolder, const Input& input, bool several);
