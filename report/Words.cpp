#include "Words.h"

#include <Console.h>
#include <OutcomeText.h>
#include <PrintableName.h>
#include <TextConversion.h>

#include <algorithm>

// The program's words, but for a source that is no regular file, which only the command line
// can tell apart.
std::u16string CliOutcomeText(const FinishedRun& run)
{
    if (run.results.memoryFull)
        return {};
    return run.outcome == RunOutcome::SourceNotRegular ? u"Not a regular file." : OutcomeText(run.outcome);
}

std::u16string GroupedNumber(std::uint64_t value)
{
    std::u16string digits = platform::Decimal(value);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, u',');
    return digits;
}

std::u16string CutShortPlace(const CutShort& cut)
{
    const std::u16string record = cut.inHeader ? u"the header of a record" : ShownName(cut.name);
    return u"the file ends at " + GroupedNumber(cut.at) + u", inside " + record + u" (offset " +
           GroupedNumber(cut.recordOffset) + u", " + GroupedNumber(cut.recordSize) + u" bytes)";
}

std::u16string CutShortLine(const CutShort& cut)
{
    return CutShortPlace(cut) + u": the copy may have been cut short";
}

std::u16string CountLine(std::uint64_t count)
{
    return platform::Decimal(count) + u" Files Checked...";
}

namespace
{
constexpr char16_t kStoredAs[] = u"File stored as: ";

std::u16string Fate(ProgramList list, CleanedFile cleaned)
{
    switch (list)
    {
    case ProgramList::Bad:
        return cleaned == CleanedFile::NotWritten ? u"(would be deleted)" : u"(deleted)";
    case ProgramList::Duplicate:
        return u"(left out)";
    case ProgramList::Good:
    case ProgramList::Recovered:
        break;
    }
    if (cleaned == CleanedFile::NotWritten)
        return u"(would be kept)";
    return cleaned == CleanedFile::Kept ? u"(kept)" : u"(not kept)";
}

bool IsCountLine(std::u16string_view text)
{
    const std::size_t digits = text.find_first_not_of(u"0123456789");
    if (digits == 0 || digits == std::u16string_view::npos)
        return false;
    const std::u16string_view rest = text.substr(digits);
    return rest == u" Files Checked..." || rest == u" Files Checked...Done!";
}
}

std::optional<ProgramList> ListOf(Verdict verdict)
{
    switch (verdict)
    {
    case Verdict::Good:
        return ProgramList::Good;
    case Verdict::Recovered:
        return ProgramList::Recovered;
    case Verdict::Bad:
    case Verdict::UnknownState:
        return ProgramList::Bad;
    case Verdict::Duplicate:
        return ProgramList::Duplicate;
    case Verdict::Empty:
        break;
    }
    return std::nullopt;
}

std::uint64_t CountIn(const std::vector<ExaminedRecord>& records, ProgramList list)
{
    return static_cast<std::uint64_t>(std::count_if(records.begin(), records.end(),
                                                    [list](const ExaminedRecord& record) { return ListOf(record.verdict) == list; }));
}

std::u16string Heading(ProgramList list, CleanedFile cleaned)
{
    constexpr const char16_t* kKinds[] = {u"Good", u"Recovered", u"Bad", u"Duplicate"};
    return kKinds[static_cast<int>(list)] + std::u16string(u" Programs ") + Fate(list, cleaned);
}

std::u16string StoredAsLine(const std::u16string& name)
{
    return kStoredAs + name;
}

bool IsLayoutLine(std::u16string_view text)
{
    // Every name printed is held against them: they are made once.
    static const std::vector<std::u16string> kHeadings = [] {
        std::vector<std::u16string> headings;
        for (const ProgramList list : {ProgramList::Good, ProgramList::Recovered, ProgramList::Bad, ProgramList::Duplicate})
        {
            for (const CleanedFile cleaned : {CleanedFile::Kept, CleanedFile::NotKept, CleanedFile::NotWritten})
                headings.push_back(Heading(list, cleaned));
        }
        return headings;
    }();
    return std::find(kHeadings.begin(), kHeadings.end(), text) != kHeadings.end() || text.starts_with(kStoredAs) ||
           IsCountLine(text);
}

// An empty name would print as an empty line, which reads as a break in the layout.
std::u16string ShownName(const std::u16string& name)
{
    return name.empty() || IsLayoutLine(name) ? QuotedName(name) : PrintableName(name);
}

namespace
{
std::u16string Programs(std::uint32_t count, const char16_t* one, const char16_t* many)
{
    return count == 1 ? std::u16string(u"1 ") + one : platform::Decimal(count) + u" " + many;
}
}

std::vector<std::u16string> LeftBehindLines(const LeftBehindCounts& left)
{
    std::vector<std::u16string> lines;
    if (left.behindDamage != 0)
        lines.push_back(Programs(left.behindDamage, u"intact program lies behind damage; --salvage takes it",
                                 u"intact programs lie behind damage; --salvage takes them"));
    if (left.afterRecordLimit != 0)
        lines.push_back(Programs(left.afterRecordLimit, u"intact program lies after the 100th record; --salvage takes it",
                                 u"intact programs lie after the 100th record; --salvage takes them"));
    if (left.behindEndMark != 0)
        lines.push_back(Programs(left.behindEndMark,
                                 u"intact program lies behind the end mark (it may be an older copy); "
                                 u"--salvage --past-end takes it",
                                 u"intact programs lie behind the end mark (they may be older copies); "
                                 u"--salvage --past-end takes them"));
    return lines;
}

std::u16string ErrorText(const std::u16string& error, const std::u16string& reason)
{
    return error + (reason.empty() ? u"" : u" (" + reason + u")");
}

std::u16string ErrorLine(const std::u16string& error, const std::u16string& reason)
{
    return u"Error: " + ErrorText(error, reason);
}

std::u16string ImproperPath()
{
    return u"Improper file name or file path.";
}

std::u16string ActiveProgramReplaced(const std::u16string& name)
{
    return u"Active program " + ShownName(name) + u" replaced an earlier one of the same name";
}

std::u16string ActiveProgramNotSaved(const std::u16string& name)
{
    return u"Failed to save active program " + ShownName(name);
}

std::u16string ReportNotWritten(const std::u16string& path)
{
    return ShownName(path) + u": the report could not be written";
}

std::u16string FailureLine(const FinishedRun& run)
{
    return ShownName(run.path) + u": " + ErrorLine(CliOutcomeText(run), run.results.systemReason);
}

std::u16string RestoredDoNotFit()
{
    return u"The restored programs do not fit in the memory.";
}
