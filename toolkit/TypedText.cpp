#include "TypedText.h"

#include <cwchar>
#include <iterator>

namespace toolkit
{
namespace
{
BOOL CALLBACK ShowAsTyped(HWND child, LPARAM /*unused*/)
{
    wchar_t className[16] = {};
    GetClassNameW(child, className, static_cast<int>(std::size(className)));
    if (_wcsicmp(className, L"Static") != 0)
        return TRUE;
    SetWindowLongW(child, GWL_STYLE, GetWindowLongW(child, GWL_STYLE) | SS_NOPREFIX);
    InvalidateRect(child, nullptr, TRUE);
    return TRUE;
}
}

void ShowStaticTextsAsTyped(HWND window)
{
    EnumChildWindows(window, ShowAsTyped, 0);
}
}
