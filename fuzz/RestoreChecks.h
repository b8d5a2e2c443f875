#pragma once

#include "Scratch.h"

#include <support/RecordBuilder.h>

// The source as the damaged file of a restore, mended as the command line mends it from one
// fixed older backup that holds the names of the seeds intact: the restored file is the plan's
// programs back to back, each one verifies, and none of the source's intact programs is dropped;
// with `withMissing` none of the older backup's either. Compared with itself, the source shows
// nothing changed.
void CheckRestore(const CScratch& scratch, const Bytes& input, bool withMissing);
