#pragma once

// Ends the fuzz run with "check failed: <what>" unless `holds`: libFuzzer keeps the input that
// failed.
void Require(bool holds, const char* what);
