#include "OnlyInOlderQuestion.h"

#include "DialogWords.h"
#include "LeftBehindTexts.h"
#include "ResultLists.h"

#include <Paths.h>
#include <Win32Text.h>
#include <resource.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// As many lines as the question after a run lists, then how many more the report lists.
std::u16string ProgramLines(const FinishedRestore& restore)
{
    const std::vector<OnlyInOlder>& programs = restore.plan.onlyInOlder;
    std::vector<std::u16string> lines;
    const std::size_t listed = std::min(programs.size(), kListedPrograms);
    for (std::size_t index = 0; index < listed; ++index)
        lines.push_back(words::OnlyInOlderLine(ListedName(programs[index].program.name),
                                               platform::LastComponent(restore.older[programs[index].older].path)));
    if (programs.size() > listed)
        lines.push_back(words::MorePrograms(programs.size() - listed));
    return words::JoinedLines(lines);
}
}

COnlyInOlderQuestion::COnlyInOlderQuestion(const FinishedRestore& restore, std::u16string fileName,
                                           std::u16string cleanedName)
    : m_restore(restore), m_fileName(std::move(fileName)), m_cleanedName(std::move(cleanedName))
{
}

// Leaving them out is the default: a program deleted on purpose must not come back by a key
// pressed in haste.
bool COnlyInOlderQuestion::Ask(HWND owner)
{
    const std::u16string take = std::u16string(words::kTakeThemToo) + u"\n" + words::TakeThemTooNote(m_cleanedName);
    const std::u16string leave = std::u16string(words::kLeaveThemOut) + u"\n" + words::kLeaveThemOutNote;
    const TASKDIALOG_BUTTON links[] = {{IDC_TAKE_ONLY_IN_OLDER, platform::Wide(take)},
                                       {IDC_LEAVE_ONLY_IN_OLDER, platform::Wide(leave)}};
    const std::u16string content = words::OnlyInOlderContent(m_fileName, m_restore.plan.onlyInOlder.size());
    const std::u16string programs = ProgramLines(m_restore);

    TASKDIALOGCONFIG config = CommandLinks(owner);
    config.pszMainInstruction = platform::Wide(words::kOnlyInOlderInstruction);
    config.pszContent = platform::Wide(content);
    config.cButtons = static_cast<UINT>(std::size(links));
    config.pButtons = links;
    config.nDefaultButton = IDC_LEAVE_ONLY_IN_OLDER;
    config.pszExpandedInformation = platform::Wide(programs);
    config.pszExpandedControlText = platform::Wide(words::kShowPrograms);
    return Show(config) == IDC_TAKE_ONLY_IN_OLDER;
}
