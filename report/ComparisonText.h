#pragma once

#include <Comparison.h>

#include <string>

// The comparison of two backups for people: a group of names per status that has any, each headed
// with its count ("Changed (3)"), unchanged names last; then which backup has damage.
std::u16string ComparisonText(const BackupComparison& comparison);
