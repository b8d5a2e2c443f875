#include "ComparisonText.h"

#include "Words.h"

#include <Console.h>
#include <TextConversion.h>

#include <algorithm>

namespace
{
std::u16string Line(const std::u16string& text)
{
    return text + platform::kNewLine;
}

// The group's heading, in the order of ComparedStatus.
const char16_t* GroupName(ComparedStatus status)
{
    constexpr const char16_t* kNames[] = {u"Unchanged",      u"Changed",        u"Added",  u"Removed",
                                          u"Damaged in New", u"Damaged in Old", u"Damaged"};
    return kNames[static_cast<int>(status)];
}

std::uint64_t CountOf(const BackupComparison& comparison, ComparedStatus status)
{
    return static_cast<std::uint64_t>(std::count_if(comparison.programs.begin(), comparison.programs.end(),
                                                    [status](const ComparedProgram& program) {
                                                        return program.status == status;
                                                    }));
}

// A program missing from a damaged newer backup may have been lost in the damage.
std::u16string Group(const BackupComparison& comparison, ComparedStatus status)
{
    const std::uint64_t count = CountOf(comparison, status);
    if (count == 0)
        return {};
    const bool mayBeLost = status == ComparedStatus::Removed && comparison.newerContents.hasDamage;
    std::u16string text = Line(std::u16string(GroupName(status)) + u" (" + platform::Decimal(count) + u")");
    for (const ComparedProgram& program : comparison.programs)
    {
        if (program.status == status)
            text += Line(ShownName(program.name) +
                         (mayBeLost ? u" (perhaps lost in the damage of the new backup, not deleted)" : u""));
    }
    return text;
}

std::u16string DamageLine(const FinishedRun& run, const BackupContents& contents)
{
    return contents.hasDamage ? Line(ShownName(run.path) + u" has damage") : std::u16string();
}


constexpr ComparedStatus kOrder[] = {ComparedStatus::Changed,      ComparedStatus::Added,
                                     ComparedStatus::Removed,      ComparedStatus::DamagedInNew,
                                     ComparedStatus::DamagedInOld, ComparedStatus::Damaged,
                                     ComparedStatus::Unchanged};

std::u16string LowerCase(std::u16string text)
{
    for (char16_t& unit : text)
    {
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return text;
}
}

std::u16string ComparisonSummary(const BackupComparison& comparison)
{
    std::u16string summary;
    for (const ComparedStatus status : kOrder)
    {
        const std::uint64_t count = CountOf(comparison, status);
        if (count == 0)
            continue;
        const std::u16string programs = summary.empty() ? (count == 1 ? u" program " : u" programs ") : u" ";
        summary += (summary.empty() ? u"" : u", ") + platform::Decimal(count) + programs + LowerCase(GroupName(status));
    }
    return summary.empty() ? u"0 programs" : summary;
}

std::u16string ComparisonText(const BackupComparison& comparison)
{
    std::u16string text;
    for (const ComparedStatus status : kOrder)
        text += Group(comparison, status);
    return text + DamageLine(comparison.older, comparison.olderContents) +
           DamageLine(comparison.newer, comparison.newerContents);
}
