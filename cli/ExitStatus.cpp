#include "ExitStatus.h"

#include <algorithm>

namespace
{
// "Unknown Program State" and "Memory size exceeded." say that damage stopped the walk, unless
// the records filled the memory to its last byte.
bool WalkStoppedByDamage(const FinishedRun& run)
{
    return run.outcome == RunOutcome::MemoryExceeded || (run.outcome == RunOutcome::UnknownProgramState && !run.results.memoryFull);
}
}

bool CheckFailed(const FinishedRun& run)
{
    return (IsFailure(run.outcome) && run.outcome != RunOutcome::UnknownProgramState && run.outcome != RunOutcome::MemoryExceeded) ||
           run.failedSaves != 0;
}

bool DamageFound(const FinishedRun& run)
{
    const bool damagedRecord = std::any_of(run.records.begin(), run.records.end(), [](const ExaminedRecord& record) {
        return record.verdict != Verdict::Good && record.verdict != Verdict::Empty;
    });
    return damagedRecord || WalkStoppedByDamage(run) || run.results.cutShort || CountLeftBehind(run.results.leftBehind).behindDamage != 0;
}

ExitStatus StatusOf(const FinishedRun& run)
{
    if (CheckFailed(run))
        return kExitFailed;
    return DamageFound(run) || CountLeftBehind(run.results.leftBehind).afterRecordLimit != 0 ? kExitDamaged : kExitClean;
}
