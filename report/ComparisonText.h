#pragma once

#include <Comparison.h>

#include <string>

// The comparison of two backups for people: a group of names per status that has any, each headed
// with its count ("Changed (3)"), unchanged names last; then which backup has damage.
std::u16string ComparisonText(const BackupComparison& comparison);

// How many names each status that has any counts, in the order of the groups, in one line:
// "3 programs changed, 1 added, 2 unchanged"; with the groups' own words.
std::u16string ComparisonSummary(const BackupComparison& comparison);
