#pragma once

#include <ExaminedRecord.h>
#include <FinishedRun.h>
#include <RunOutcome.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words the command line uses for how a run ended; empty for a run with nothing to report.
// A plain walk that ends as the records fill the memory to its last byte is no error there.
std::u16string CliOutcomeText(const FinishedRun& run);

// A number with its thousands grouped: "52,932".
std::u16string GroupedNumber(std::uint64_t value);

// "the file ends at 52,932, inside FRAME 221 (offset 52,800, 1,024 bytes)".
std::u16string CutShortPlace(const CutShort& cut);
// The place, and what it may mean, for the error stream.
std::u16string CutShortLine(const CutShort& cut);

// "12 Files Checked...", as the dialog's count line reads while a run goes on.
std::u16string CountLine(std::uint64_t count);

// The lists of programs in the text report, by what became of them.
enum class ProgramList
{
    Good,
    Recovered,
    Bad,
    Duplicate,
};
// The list that names a record of this verdict; none for an empty record. A record of no known
// state is listed as bad.
std::optional<ProgramList> ListOf(Verdict verdict);
// How many of the records a list names.
std::uint64_t CountIn(const std::vector<ExaminedRecord>& records, ProgramList list);

// What became of the cleaned file, as the headings say it.
enum class CleanedFile
{
    Kept,
    NotKept,    // the run failed before it was written
    NotWritten, // the run only checks
};
// "Good Programs (kept)" and the like.
std::u16string Heading(ProgramList list, CleanedFile cleaned);

// "File stored as: NAME".
std::u16string StoredAsLine(const std::u16string& name);

// True for a text that reads as a line of the report's own layout: a heading, a count line or a
// "File stored as:" line.
bool IsLayoutLine(std::u16string_view text);

// A name or a path as the command line prints it: PrintableName, and quoted also where it is empty
// or reads as a line of the layout.
std::u16string ShownName(const std::u16string& name);

// What a salvage would take besides, each kind in a line of its own: behind damage and after the
// 100th record, which plain --salvage takes, and behind the end mark, where they may be older
// copies.
std::vector<std::u16string> LeftBehindLines(const LeftBehindCounts& left);

// "TEXT", and the system's reason in parentheses where it gave one; ErrorLine puts "Error: " first.
std::u16string ErrorText(const std::u16string& error, const std::u16string& reason);
std::u16string ErrorLine(const std::u16string& error, const std::u16string& reason);

std::u16string ImproperPath();
std::u16string ActiveProgramReplaced(const std::u16string& name);
std::u16string ActiveProgramNotSaved(const std::u16string& name);
std::u16string ReportNotWritten(const std::u16string& path);
// The error line of a check that failed, naming its file.
std::u16string FailureLine(const FinishedRun& run);
// Why a restore wrote no mended file.
std::u16string RestoredDoNotFit();
