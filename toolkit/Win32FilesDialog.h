#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <string_view>
#include <vector>

namespace toolkit
{
// The system's open-file dialog in which several files can be chosen at once. The filter is in
// the system's own form, as COpenFileDialog takes it.
class COpenFilesDialog
{
public:
    enum class Choice
    {
        Chosen,
        Cancelled,
        TooMany, // more names than the dialog's room could hold; none is given
    };

    COpenFilesDialog(std::u16string_view filter, std::u16string title, std::u16string folder);

    // The owner is blocked while the dialog is open.
    Choice DoModal(HWND owner);
    // Each chosen file's full path, in the order the dialog gave them.
    const std::vector<std::u16string>& Paths() const { return m_paths; }

private:
    std::u16string m_filter;
    std::u16string m_title;
    std::u16string m_folder;
    std::vector<std::u16string> m_paths;
};
}
