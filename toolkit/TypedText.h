#pragma once

#include <windows.h>

namespace toolkit
{
// Every static text inside `window` shows "&" as itself, not as the mark of an access key: for
// texts that hold data, such as names, which must show as typed.
void ShowStaticTextsAsTyped(HWND window);
}
