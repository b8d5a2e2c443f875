#include "LeftBehindQuestion.h"

#include "DialogWords.h"

#include <Win32Text.h>
#include <resource.h>

#include <commctrl.h>

#include <utility>
#include <vector>

CLeftBehindQuestion::CLeftBehindQuestion(LeftBehindTexts texts, ReportAction showReport)
    : m_texts(std::move(texts)), m_showReport(std::move(showReport))
{
}

// The dialog reads no link markup (no
// TDF_ENABLE_HYPERLINKS), so a program's name shows as typed and never turns into a link; the
// report is a command link of its own, which leaves the question open.
LeftBehindAnswer CLeftBehindQuestion::Ask(HWND owner)
{
    std::vector<TASKDIALOG_BUTTON> links;
    if (!m_texts.behindDamageLink.empty())
        links.push_back({IDC_TAKE_BEHIND_DAMAGE, platform::Wide(m_texts.behindDamageLink)});
    if (!m_texts.allLink.empty())
        links.push_back({IDC_TAKE_ALL, platform::Wide(m_texts.allLink)});
    const int takeBack = links.empty() ? IDCANCEL : links.front().nButtonID;
    const std::u16string reportLink = std::u16string(words::kShowReport) + u"\n" + words::kShowReportNote;
    links.push_back({IDC_SHOW_REPORT, platform::Wide(reportLink)});

    TASKDIALOGCONFIG config = CommandLinks(owner);
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszMainInstruction = platform::Wide(words::kLeftBehindInstruction);
    config.pszContent = platform::Wide(m_texts.content);
    config.cButtons = static_cast<UINT>(links.size());
    config.pButtons = links.data();
    config.nDefaultButton = takeBack;
    config.pszExpandedInformation = platform::Wide(m_texts.programs);
    config.pszExpandedControlText = platform::Wide(words::kShowPrograms);

    const int chosen = Show(config);
    if (chosen == IDC_TAKE_BEHIND_DAMAGE)
        return LeftBehindAnswer::TakeBehindDamage;
    return chosen == IDC_TAKE_ALL ? LeftBehindAnswer::TakeAll : LeftBehindAnswer::Keep;
}

// The report's link shows the report and keeps the question open; every other button answers it.
bool CLeftBehindQuestion::OnButtonClicked(HWND window, int id)
{
    if (id != IDC_SHOW_REPORT)
        return false;
    if (m_showReport)
        m_showReport(window);
    return true;
}
