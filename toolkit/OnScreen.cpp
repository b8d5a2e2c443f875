#include "OnScreen.h"

#include <algorithm>

namespace toolkit
{
void KeepOnScreen(HWND window)
{
    RECT frame{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetWindowRect(window, &frame) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    const LONG up = std::min(frame.bottom - work.bottom, frame.top - work.top);
    if (up > 0)
        SetWindowPos(window, nullptr, frame.left, frame.top - up, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}
