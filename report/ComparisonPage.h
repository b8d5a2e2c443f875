#pragma once

#include <Comparison.h>

#include <string>

// Where the comparison page of a newer backup goes: beside it, named after it with
// "__compared.html" in place of its extension. Empty when its folder cannot be found.
std::u16string ComparisonPagePath(const std::u16string& newerPath, const std::u16string& outputFolder);

// The comparison as a page of the reports' look: the two backups, their memory maps one above the
// other and the table of every name with its status, offsets and stored checksums.
std::u16string ComparisonPage(const BackupComparison& comparison);
