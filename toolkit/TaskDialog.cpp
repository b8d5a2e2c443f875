#include "TaskDialog.h"

#include "OnScreen.h"
#include "TypedText.h"

#include <System.h>
#include <Win32Text.h>

namespace toolkit
{
// A task dialog with no title of its own shows the executable's file name: it is given the
// program's name, as the message boxes have.
TASKDIALOGCONFIG CTaskDialog::CommandLinks(HWND owner)
{
    m_title = platform::ApplicationName();
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.hwndParent = owner;
    config.dwFlags = TDF_USE_COMMAND_LINKS | TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = platform::Wide(m_title);
    return config;
}

int CTaskDialog::Show(TASKDIALOGCONFIG& config)
{
    config.pfCallback = OnNotification;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(this);
    int chosen = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr)))
        return IDCANCEL;
    return chosen;
}

void CTaskDialog::Close()
{
    if (m_window != nullptr)
        SendMessageW(m_window, TDM_CLICK_BUTTON, IDCANCEL, 0);
}

// Where the texts are static controls (as under Wine), they show "&" in a name or a file name as
// typed. A list unfolds downwards: the dialog then moves up as far as it must to stay on the
// screen.
HRESULT CALLBACK CTaskDialog::OnNotification(HWND window, UINT notification, WPARAM wParam, LPARAM /*lParam*/,
                                             LONG_PTR self)
{
    auto* dialog = reinterpret_cast<CTaskDialog*>(self);
    if (notification == TDN_CREATED)
    {
        dialog->m_window = window;
        ShowStaticTextsAsTyped(window);
    }
    else if (notification == TDN_DESTROYED)
        dialog->m_window = nullptr;
    else if (notification == TDN_EXPANDO_BUTTON_CLICKED)
        KeepOnScreen(window);
    else if (notification == TDN_BUTTON_CLICKED && dialog->OnButtonClicked(window, static_cast<int>(wParam)))
        return S_FALSE;
    return S_OK;
}
}
