#pragma once

#include <Comparison.h>

#include <string>

// The comparison of two backups as one line of JSON: the two paths, whether each has damage and
// every name with its status and, in each backup, the offset and stored checksum of its record.
std::u16string ComparisonJson(const BackupComparison& comparison);
