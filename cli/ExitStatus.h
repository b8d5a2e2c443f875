#pragma once

#include <FinishedRun.h>

// The exit statuses of the command, worst last; the worst of a command wins.
enum ExitStatus : int
{
    kExitClean = 0,   // nothing failed, nothing damaged, nothing left out
    kExitDamaged = 1, // damage found, or a cleaned file that leaves out intact programs
    kExitFailed = 2,  // a file could not be checked, or an output could not be written
    kExitUsage = 7,   // the words of the command make no sense
};

// The file could not be checked, or an active program file could not be written.
bool CheckFailed(const FinishedRun& run);
// Bad or unknown-state records, recovered or duplicate ones, a walk that damage stopped, a copy
// cut short, or intact programs behind damage.
bool DamageFound(const FinishedRun& run);

ExitStatus StatusOf(const FinishedRun& run);
