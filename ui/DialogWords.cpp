#include "DialogWords.h"

#include <TextConversion.h>
#include <Words.h>

namespace words
{
using platform::Decimal;

std::u16string CountLine(std::uint16_t count, bool done)
{
    return ::CountLine(count) + (done ? u"Done!" : u"");
}

std::u16string WithSystemReason(const std::u16string& message, const std::u16string& reason)
{
    return reason.empty() ? message : message + u"\n" + reason;
}

std::u16string ReportNotOpened(const std::u16string& reportPath)
{
    return u"No program here opens the report. It is written to\n" + reportPath;
}

namespace
{
// "Take back the 3 programs WHERE".
std::u16string TakeBack(std::uint32_t count, const char16_t* where)
{
    return (count == 1 ? std::u16string(u"Take back the program ") : u"Take back the " + Decimal(count) + u" programs ") + where;
}

// "FILE holds 3 intact programs WHERE."
std::u16string IntactProgramsHeld(const std::u16string& fileName, std::uint32_t count, const char16_t* where)
{
    const std::u16string programs = count == 1 ? u" holds 1 intact program " : u" holds " + Decimal(count) + u" intact programs ";
    return fileName + programs + where + u".";
}
}

std::u16string HeldBehindDamage(const std::u16string& fileName, std::uint32_t count)
{
    return IntactProgramsHeld(fileName, count, u"behind damage");
}

std::u16string HeldBehindEndMark(const std::u16string& fileName, std::uint32_t count)
{
    if (count == 1)
        return fileName + u" holds 1 intact program behind the end mark; it may be an older copy.";
    return fileName + u" holds " + Decimal(count) + u" intact programs behind the end mark; they may be older copies.";
}

std::u16string TakeBehindDamage(std::uint32_t count)
{
    return TakeBack(count, u"behind the damage");
}

std::u16string TakeBehindDamageNote(const std::u16string& cleanedName)
{
    return u"They are checked again and added to " + cleanedName + u" in file order.";
}

std::u16string HeldAfterRecordLimit(const std::u16string& fileName, std::uint32_t count)
{
    return IntactProgramsHeld(fileName, count, u"after the 100th record");
}

std::u16string TakeAfterRecordLimit(std::uint32_t count)
{
    return TakeBack(count, u"after the 100th record");
}

std::u16string TakeBehindDamageAndAfterRecordLimit(std::uint32_t total)
{
    return u"Take back the " + Decimal(total) + u" programs behind the damage and after the 100th record";
}

std::u16string TakeBehindEndMark(std::uint32_t count)
{
    return TakeBack(count, u"behind the end mark");
}

std::u16string TakeAll(std::uint32_t total)
{
    return u"Take back all " + Decimal(total) + u", also those behind the end mark";
}

std::u16string LeftBehindLine(std::uint64_t offset, const std::u16string& printableName, bool pastEnd,
                              bool afterRecordLimit)
{
    const char16_t* where = pastEnd ? u" (behind the end mark)" : afterRecordLimit ? u" (after the 100th record)" : u"";
    return Decimal(offset) + u": " + printableName + where;
}

std::u16string MorePrograms(std::size_t count)
{
    return u"and " + Decimal(count) + u" more; Show the report lists them all";
}

std::u16string JoinedLines(const std::vector<std::u16string>& lines)
{
    std::u16string text;
    for (const std::u16string& line : lines)
        text += (text.empty() ? u"" : u"\n") + line;
    return text;
}

std::u16string FromTag(const std::u16string& backupName)
{
    return u" (from " + backupName + u")";
}

std::u16string ComparedWith(const std::u16string& olderName)
{
    return u"Compared with " + olderName;
}

std::u16string ShowComparisonNote(const std::u16string& pageName)
{
    return u"Writes " + pageName + u" beside the file and opens it; this box stays open.";
}

std::u16string OnlyInOlderContent(const std::u16string& fileName, std::size_t count)
{
    if (count == 1)
        return u"1 intact program of older backups is not in " + fileName + u"; the controller may have deleted it.";
    return Decimal(count) + u" intact programs of older backups are not in " + fileName +
           u"; the controller may have deleted them.";
}

std::u16string TakeThemTooNote(const std::u16string& cleanedName)
{
    return u"They follow the programs of this file in " + cleanedName + u".";
}

std::u16string OnlyInOlderLine(const std::u16string& printableName, const std::u16string& backupName)
{
    return printableName + u" (" + backupName + u")";
}

std::u16string SourceChanged(const std::u16string& fileName)
{
    return fileName + u" has changed since it was checked; run the check again.";
}
}
