#include "LeftBehindTexts.h"

#include "DialogWords.h"
#include "ResultLists.h"

#include <algorithm>

namespace
{
std::u16string Content(const std::u16string& fileName, const LeftBehindCounts& counts)
{
    std::u16string content;
    if (counts.behindDamage != 0)
        content = words::HeldBehindDamage(fileName, counts.behindDamage);
    if (counts.behindEndMark == 0)
        return content;
    if (!content.empty())
        content += u"\n";
    return content + words::HeldBehindEndMark(fileName, counts.behindEndMark);
}

std::u16string BehindDamageLink(const std::u16string& cleanedName, const LeftBehindCounts& counts)
{
    if (counts.behindDamage == 0)
        return {};
    return words::TakeBehindDamage(counts.behindDamage) + u"\n" + words::TakeBehindDamageNote(cleanedName);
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
        lines.push_back(words::LeftBehindLine(program.offset, ListedName(program.name), program.pastEnd));
    }
    if (programs.size() > listed)
        lines.push_back(words::MorePrograms(programs.size() - listed));
    std::u16string text;
    for (const std::u16string& line : lines)
        text += (text.empty() ? u"" : u"\n") + line;
    return text;
}
}

LeftBehindTexts MakeLeftBehindTexts(const std::u16string& fileName, const std::u16string& cleanedName,
                                    const std::vector<LeftBehindProgram>& programs)
{
    const LeftBehindCounts counts = CountLeftBehind(programs);
    return {Content(fileName, counts), BehindDamageLink(cleanedName, counts), AllLink(counts), ProgramLines(programs)};
}
