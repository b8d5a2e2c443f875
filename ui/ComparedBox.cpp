#include "ComparedBox.h"

#include "DialogWords.h"

#include <ComparisonPage.h>
#include <ComparisonText.h>

#include <Paths.h>
#include <Win32Text.h>
#include <resource.h>

#include <utility>

CComparedBox::CComparedBox(const BackupComparison& comparison, PageAction showPage)
    : m_comparison(comparison), m_showPage(std::move(showPage))
{
}

void CComparedBox::Show(HWND owner)
{
    const std::u16string pageName = platform::LastComponent(ComparisonPagePath(m_comparison.newer.path, {}));
    const std::u16string link = std::u16string(words::kShowComparison) + u"\n" + words::ShowComparisonNote(pageName);
    const TASKDIALOG_BUTTON links[] = {{IDC_SHOW_COMPARISON, platform::Wide(link)}};
    const std::u16string instruction = words::ComparedWith(platform::LastComponent(m_comparison.older.path));
    const std::u16string summary = ComparisonSummary(m_comparison);

    TASKDIALOGCONFIG config = CommandLinks(owner);
    config.dwCommonButtons = TDCBF_CLOSE_BUTTON;
    config.pszMainInstruction = platform::Wide(instruction);
    config.pszContent = platform::Wide(summary);
    config.cButtons = 1;
    config.pButtons = links;
    config.nDefaultButton = IDCLOSE;
    toolkit::CTaskDialog::Show(config);
}

bool CComparedBox::OnButtonClicked(HWND window, int id)
{
    if (id != IDC_SHOW_COMPARISON)
        return false;
    if (m_showPage)
        m_showPage(window);
    return true;
}
