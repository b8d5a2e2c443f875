#include "Win32FilesDialog.h"
#include "Win32FileDialog.h"

#include <Paths.h>
#include <Win32Text.h>

#include <cderr.h>

namespace toolkit
{
namespace
{
// Room for some hundred long names; a choice of more is told apart, not cut.
constexpr DWORD kListUnits = 65536;

// The dialog gives one full path for a single file, else the folder followed by each name, every
// part ended by a zero unit and the whole by one more.
std::vector<std::u16string> ChosenPaths(const wchar_t* list)
{
    std::vector<std::u16string> parts;
    for (const wchar_t* part = list; *part != L'\0'; part += parts.back().size() + 1)
        parts.push_back(platform::FromWide(part));
    if (parts.size() <= 1)
        return parts;
    std::vector<std::u16string> paths;
    for (std::size_t i = 1; i < parts.size(); ++i)
        paths.push_back(platform::JoinPath(parts.front(), parts[i]));
    return paths;
}
}

COpenFilesDialog::COpenFilesDialog(std::u16string_view filter, std::u16string title, std::u16string folder)
    : m_filter(filter), m_title(std::move(title)), m_folder(std::move(folder))
{
}

COpenFilesDialog::Choice COpenFilesDialog::DoModal(HWND owner)
{
    std::vector<wchar_t> list(kListUnits, L'\0');
    OPENFILENAMEW request = OpenRequest(owner, m_filter, m_title, m_folder, list.data(), kListUnits);
    request.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
    m_paths.clear();
    if (!GetOpenFileNameW(&request))
        return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? Choice::TooMany : Choice::Cancelled;
    m_paths = ChosenPaths(list.data());
    return Choice::Chosen;
}
}
