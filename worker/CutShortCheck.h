#pragma once

#include "FinishedRun.h"

#include <ExaminedRecord.h>
#include <ProgramImage.h>

#include <optional>
#include <vector>

// Whether the file ends inside a record: a stored program the walk examined, or the header of
// the record where the walk stopped (`reached`). Asked of the image as it was loaded, before the
// cleaned file's records are moved in it.
std::optional<CutShort> FindCutShort(const CProgramImage& image, const std::vector<ExaminedRecord>& records,
                                     std::uint64_t reached);
