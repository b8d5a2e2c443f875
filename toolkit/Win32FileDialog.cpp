#include "Win32FileDialog.h"
#include <Win32Text.h>

#include <vector>

namespace toolkit
{
namespace
{
// Room for long paths; the system reports a longer choice as a failure.
constexpr DWORD kPathUnits = 4096;
}

OPENFILENAMEW OpenRequest(HWND owner, const std::u16string& filter, const std::u16string& title,
                          const std::u16string& folder, wchar_t* names, DWORD units)
{
    OPENFILENAMEW request{};
    request.lStructSize = sizeof(request);
    request.hwndOwner = owner;
    request.lpstrFilter = platform::Wide(filter);
    request.nFilterIndex = 1;
    request.lpstrFile = names;
    request.nMaxFile = units;
    request.lpstrTitle = platform::Wide(title);
    request.lpstrInitialDir = folder.empty() ? nullptr : platform::Wide(folder);
    return request;
}

COpenFileDialog::COpenFileDialog(DWORD flags, std::u16string_view filter, std::u16string title, std::u16string folder)
    : m_flags(flags), m_filter(filter), m_title(std::move(title)), m_folder(std::move(folder))
{
}

bool COpenFileDialog::DoModal(HWND owner)
{
    std::vector<wchar_t> path(kPathUnits, L'\0');
    OPENFILENAMEW request = OpenRequest(owner, m_filter, m_title, m_folder, path.data(), kPathUnits);
    request.Flags = m_flags;
    if (!GetOpenFileNameW(&request))
        return false;
    m_pathName = platform::FromWide(path.data());
    return true;
}
}
