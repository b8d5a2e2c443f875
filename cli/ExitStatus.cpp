#include "ExitStatus.h"

#include <StoredProgram.h>

#include <algorithm>

namespace
{
// "Unknown Program State" and "Memory size exceeded." say that damage stopped the walk, unless
// the records filled the memory to its last byte.
bool WalkStoppedByDamage(const FinishedRun& run)
{
    return run.outcome == RunOutcome::MemoryExceeded || (run.outcome == RunOutcome::BeyondMemory && !run.results.memoryFull);
}

// The plain walk stopped at its bound of records rather than at an end mark or at damage.
bool EndedAtRecordLimit(const FinishedRun& run)
{
    return !run.options.salvage && run.outcome == RunOutcome::Completed && !run.results.endMark &&
           run.count == StoredProgram::kRecordLimit;
}
}

LeftBehindSplit SplitLeftBehind(const FinishedRun& run)
{
    LeftBehindSplit split;
    const std::uint64_t limitEnd =
        EndedAtRecordLimit(run) ? run.records.back().offset + run.records.back().size : StoredProgram::kMemorySize;
    for (const LeftBehindProgram& program : run.results.leftBehind)
    {
        if (!program.pastEnd)
            ++(program.offset >= limitEnd ? split.afterLimit : split.behindDamage);
    }
    return split;
}

bool CheckFailed(const FinishedRun& run)
{
    return (IsFailure(run.outcome) && run.outcome != RunOutcome::BeyondMemory && run.outcome != RunOutcome::MemoryExceeded) ||
           run.failedSaves != 0;
}

bool DamageFound(const FinishedRun& run)
{
    const bool damagedRecord = std::any_of(run.records.begin(), run.records.end(), [](const ExaminedRecord& record) {
        return record.verdict != Verdict::Good && record.verdict != Verdict::Empty;
    });
    return damagedRecord || WalkStoppedByDamage(run) || run.results.cutShort || SplitLeftBehind(run).behindDamage != 0;
}

ExitStatus StatusOf(const FinishedRun& run)
{
    if (CheckFailed(run))
        return kExitFailed;
    return DamageFound(run) || SplitLeftBehind(run).afterLimit != 0 ? kExitDamaged : kExitClean;
}
