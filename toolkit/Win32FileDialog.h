#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <string_view>

namespace toolkit
{
// The request both open-file dialogs start from: the filter's first type chosen, the names
// written to `names`, which holds `units`; `folder` where it starts (empty: where the system
// chooses). The strings are borrowed for the request's life.
OPENFILENAMEW OpenRequest(HWND owner, const std::u16string& filter, const std::u16string& title,
                          const std::u16string& folder, wchar_t* names, DWORD units);

// The system's open-file dialog. The filter is in the system's own form: pairs of description
// and pattern, each ended by a zero unit, the whole ended by one more.
class COpenFileDialog
{
public:
    // `folder`: where the dialog starts; empty: where the system chooses.
    COpenFileDialog(DWORD flags, std::u16string_view filter, std::u16string title, std::u16string folder = {});

    // True when the operator chose a file; the owner is blocked while the dialog is open.
    bool DoModal(HWND owner);
    const std::u16string& GetPathName() const { return m_pathName; }

private:
    DWORD m_flags;
    std::u16string m_filter;
    std::u16string m_title;
    std::u16string m_folder;
    std::u16string m_pathName;
};
}
