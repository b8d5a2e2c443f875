#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every word the dialog shows, so that the wording can be read, reviewed and changed in one place.
// Where a sentence holds a number or a name, it is a function that agrees with the number; which
// sentences are shown, and when, stays with the part that shows them. The words the command line
// prints too are written once, in report's Words.h: the count line, "File stored as: NAME",
// "Improper file name or file path." and "Failed to save active program NAME". The About entry's
// text and the dialogs' own templates are in the resource script.
namespace words
{
// The main dialog
inline constexpr char16_t kErrorCaption[] = u"Error";
inline constexpr char16_t kSelectFileTitle[] = u"Select PGS Data File";
// Description and pattern of the one file type, each ended by a zero unit in the system's own form.
inline constexpr char16_t kFileFilter[] = u"Vantor Stored Program Files (*.pgs)\0*.pgs\0";
inline constexpr char16_t kReportEntry[] = u"&Report of the Last Check...";
inline constexpr char16_t kCompareEntry[] = u"&Compare with Another Backup...";
inline constexpr char16_t kRestoreEntry[] = u"Re&store from Older Backups...";
// "N Files Checked...", with "Done!" once the run has ended well.
std::u16string CountLine(std::uint16_t count, bool done);
// A message of an "Error" box with the system's words for why, where it gave any, on a line of
// their own.
std::u16string WithSystemReason(const std::u16string& message, const std::u16string& reason);
std::u16string ReportNotOpened(const std::u16string& reportPath);

// What the result lists add after a name
inline constexpr char16_t kRecoveredTag[] = u" (recovered)";
inline constexpr char16_t kDuplicateTag[] = u" (duplicate, left out)";
inline constexpr char16_t kCutShortTag[] = u" (cut short)";
inline constexpr char16_t kAfterRecordLimitTag[] = u" (after the 100th record, left out)";
// A program a restore took from an older backup, named by its file name.
std::u16string FromTag(const std::u16string& backupName);

// The question after a run that left intact programs behind
inline constexpr char16_t kLeftBehindInstruction[] = u"Intact programs were left behind";
inline constexpr char16_t kShowPrograms[] = u"Show the programs";
inline constexpr char16_t kShowReport[] = u"Show the report";
inline constexpr char16_t kShowReportNote[] =
    u"Writes the page of this check beside the cleaned file and opens it; this question stays open.";
std::u16string HeldBehindDamage(const std::u16string& fileName, std::uint32_t count);
std::u16string HeldBehindEndMark(const std::u16string& fileName, std::uint32_t count);
std::u16string HeldAfterRecordLimit(const std::u16string& fileName, std::uint32_t count);
std::u16string TakeBehindDamage(std::uint32_t count);
std::u16string TakeAfterRecordLimit(std::uint32_t count);
std::u16string TakeBehindDamageAndAfterRecordLimit(std::uint32_t total);
std::u16string TakeBehindDamageNote(const std::u16string& cleanedName);
std::u16string TakeBehindEndMark(std::uint32_t count);
std::u16string TakeAll(std::uint32_t total);
inline constexpr char16_t kTakeBehindEndMarkNote[] =
    u"Programs behind the end mark may be older copies or programs deleted on the controller.";
std::u16string LeftBehindLine(std::uint64_t offset, const std::u16string& printableName, bool pastEnd,
                              bool afterRecordLimit);
// After the programs listed, for those that are not.
std::u16string MorePrograms(std::size_t count);
// Lines of a task dialog's text, one under the other.
std::u16string JoinedLines(const std::vector<std::u16string>& lines);
// The answer that takes programs back finds another file on the path than the one checked.
std::u16string SourceChanged(const std::u16string& fileName);

// Comparing the file in the path box with another backup
inline constexpr char16_t kCompareTitle[] = u"Select the Backup to Compare With";
// "Compared with OLD.pgs"
std::u16string ComparedWith(const std::u16string& olderName);
inline constexpr char16_t kShowComparison[] = u"Show the comparison";
// The page's name, for the link's note.
std::u16string ShowComparisonNote(const std::u16string& pageName);

// Restoring the file in the path box from older backups
inline constexpr char16_t kRestoreTitle[] = u"Select Older Backups";
inline constexpr char16_t kTooManyFiles[] = u"Too many files were chosen at once; choose fewer.";
inline constexpr char16_t kOnlyInOlderInstruction[] = u"Programs only in older backups";
std::u16string OnlyInOlderContent(const std::u16string& fileName, std::size_t count);
inline constexpr char16_t kTakeThemToo[] = u"Take them too";
std::u16string TakeThemTooNote(const std::u16string& cleanedName);
inline constexpr char16_t kLeaveThemOut[] = u"Leave them out";
inline constexpr char16_t kLeaveThemOutNote[] = u"The restored file holds only the programs of this file.";
// "NAME (OLDER.pgs)"
std::u16string OnlyInOlderLine(const std::u16string& printableName, const std::u16string& backupName);
}
