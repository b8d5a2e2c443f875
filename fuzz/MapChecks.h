#pragma once

#include <FinishedRun.h>
#include <support/RecordBuilder.h>

// What the fuzzer holds the report's memory map and page of a finished run to.

// For every run: a cell outlined as damaged holds examined damage, and every whole cell of an
// intact program left behind is painted so, but where the walk read a header. With `byByte`,
// also that every cell is that of the map read byte by byte, which costs more than the run.
void RequireMap(const FinishedRun& run, bool byByte);

// The page is made whatever the names hold: its map has its 768 titled cells, no name turns into
// markup, and it names the whole source `input` by size and checksum.
void RequireReportPage(const FinishedRun& run, const Bytes& input);
