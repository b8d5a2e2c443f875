#pragma once

#include <Comparison.h>
#include <TaskDialog.h>

#include <windows.h>

#include <functional>
#include <string>

// What a comparison found, as counts per status, with a command link that shows its page and
// leaves the box open, and Close.
class CComparedBox : public toolkit::CTaskDialog
{
public:
    // `showPage` is called with the box's window when the link is clicked; a box it shows
    // belongs to that window.
    using PageAction = std::function<void(HWND box)>;

    CComparedBox(const BackupComparison& comparison, PageAction showPage);

    // Modal over `owner` until closed.
    void Show(HWND owner);

protected:
    bool OnButtonClicked(HWND window, int id) override;

private:
    const BackupComparison& m_comparison;
    PageAction m_showPage;
};
