#include "LeftBehindTexts.h"

#include "DialogWords.h"
#include "ResultLists.h"

#include <algorithm>

namespace
{
std::u16string Content(const std::u16string& fileName, const LeftBehindCounts& counts)
{
    std::vector<std::u16string> lines;
    if (counts.behindDamage != 0)
        lines.push_back(words::HeldBehindDamage(fileName, counts.behindDamage));
    if (counts.afterRecordLimit != 0)
        lines.push_back(words::HeldAfterRecordLimit(fileName, counts.afterRecordLimit));
    if (counts.behindEndMark != 0)
        lines.push_back(words::HeldBehindEndMark(fileName, counts.behindEndMark));
    return words::JoinedLines(lines);
}

// A salvage takes the programs behind damage and those after the 100th record alike.
std::u16string BehindDamageLink(const std::u16string& cleanedName, const LeftBehindCounts& counts)
{
    if (counts.behindDamage == 0 && counts.afterRecordLimit == 0)
        return {};
    std::u16string text;
    if (counts.afterRecordLimit == 0)
        text = words::TakeBehindDamage(counts.behindDamage);
    else if (counts.behindDamage == 0)
        text = words::TakeAfterRecordLimit(counts.afterRecordLimit);
    else
        text = words::TakeBehindDamageAndAfterRecordLimit(counts.behindDamage + counts.afterRecordLimit);
    return text + u"\n" + words::TakeBehindDamageNote(cleanedName);
}

// With programs behind damage too, the link takes them all.
std::u16string AllLink(const LeftBehindCounts& counts)
{
    if (counts.behindEndMark == 0)
        return {};
    const std::u16string text = counts.behindDamage != 0 ? words::TakeAll(counts.Total())
                                                         : words::TakeBehindEndMark(counts.behindEndMark);
    return text + u"\n" + words::kTakeBehindEndMarkNote;
}

std::u16string ProgramLines(const std::vector<LeftBehindProgram>& programs)
{
    std::vector<std::u16string> lines;
    const std::size_t listed = std::min(programs.size(), kListedPrograms);
    for (std::size_t index = 0; index < listed; ++index)
    {
        const LeftBehindProgram& program = programs[index];
        lines.push_back(words::LeftBehindLine(program.offset, ListedName(program.name), program.pastEnd,
                                              program.afterRecordLimit));
    }
    if (programs.size() > listed)
        lines.push_back(words::MorePrograms(programs.size() - listed));
    return words::JoinedLines(lines);
}
}

LeftBehindTexts MakeLeftBehindTexts(const std::u16string& fileName, const std::u16string& cleanedName,
                                    const std::vector<LeftBehindProgram>& programs)
{
    const LeftBehindCounts counts = CountLeftBehind(programs);
    return {Content(fileName, counts), BehindDamageLink(cleanedName, counts), AllLink(counts), ProgramLines(programs)};
}
