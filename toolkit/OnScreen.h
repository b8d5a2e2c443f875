#pragma once

#include <windows.h>

namespace toolkit
{
// A window that has grown past the foot of its screen's work area moves up until its foot is
// on it again, but never so far that its title bar leaves the screen at the top.
void KeepOnScreen(HWND window);
}
