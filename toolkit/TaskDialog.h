#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace toolkit
{
// A task dialog (common controls 6) whose static texts show data as typed, which stays on the
// screen when its list unfolds, and which the program can close as Cancel would.
class CTaskDialog
{
public:
    CTaskDialog() = default;
    CTaskDialog(const CTaskDialog&) = delete;
    CTaskDialog& operator=(const CTaskDialog&) = delete;
    virtual ~CTaskDialog() = default;

    // Modal over the config's owner until a button ends it; the callback is the dialog's own. The
    // button that ended it, IDCANCEL for Esc and the close button, and for a dialog that could
    // not be shown.
    int Show(TASKDIALOGCONFIG& config);
    // Ends the open dialog as Cancel would; nothing when none is open.
    void Close();

protected:
    // Command links over `owner`, placed over it, which Esc closes, under the program's name.
    TASKDIALOGCONFIG CommandLinks(HWND owner);
    // A click on button `id` of the open dialog `window`; true keeps it open.
    virtual bool OnButtonClicked(HWND /*window*/, int /*id*/) { return false; }

private:
    static HRESULT CALLBACK OnNotification(HWND window, UINT notification, WPARAM wParam, LPARAM lParam,
                                           LONG_PTR self);

    HWND m_window = nullptr;
    std::u16string m_title;
};
}
