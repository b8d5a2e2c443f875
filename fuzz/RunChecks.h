#pragma once

#include "FuzzListener.h"
#include "ReferenceCheck.h"
#include "ReferenceSalvage.h"
#include "Scratch.h"

#include <FinishedRun.h>

// What the fuzzer holds a run to: what the plain readings in ReferenceCheck and ReferenceSalvage
// say, and what holds whatever they say.

// The listener heard every record once, in file order, the count last, and the cleaned file's
// name once it was created.
void RequireHeard(const FinishedRun& run, const CFuzzListener& heard);

// The count, the two name lists, the error text and the exit code are those the file dictates.
void RequirePlainRun(const FinishedRun& run, const CFuzzListener& heard, const reference::Outcome& expected);

// Every examined record, every stretch a search passed over and the cleaned file are the
// reference's.
void RequireSalvage(const FinishedRun& run, const CFuzzListener& heard, const reference::Salvage& expected,
                    const Bytes& cleaned);

// Every kept program verifies and lies at its offset in the source, kept programs never overlap,
// and `cleaned` is their concatenation in file order.
void RequireKeptPrograms(const std::vector<ExaminedRecord>& records, const Bytes& input, const Bytes& cleaned);

// Whatever names did, every active program file is one good record; a plain name always gets its
// file; only a good program whose name is not plain is ever refused.
void RequireActivePrograms(const CScratch& scratch, const CFuzzListener& heard, const reference::Outcome& expected);

// A name that reaches the file system as it is: no separator, no control character, and no
// surrogate, which the conversion to a file name could merge with another name.
bool IsPlainName(const std::u16string& name);

// Every file in the active folder is whole: one good record, or the `older` bytes it held before.
void RequireActiveFilesWhole(const CScratch& scratch, const reference::Outcome& expected, const Bytes& older);

// With --past-end the walk never passes over the start of an intact program except inside a
// program it takes or leaves out as a duplicate.
void RequireEveryIntactProgramReached(const std::vector<ExaminedRecord>& records, const Bytes& input);

void RequireNothingTemporary(const CScratch& scratch);
