// The kit frame's minimum tracking size: never so small that a bar, a docked
// pane or the view would be laid out with no room, never larger than the work
// area of the window's monitor.
#include <algorithm>

#include "kit/frame/ControlBar.h"
#include "kit/frame/FrameMinimum.h"
#include "kit/frame/FrameWnd.h"

namespace kit {

LRESULT FrameWnd::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    Default();
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    if (!info || !m_hWnd) return 0;
    int barWidth = 0;
    for (const BarEntry& bar : m_bars)
        if (::IsWindow(bar.hwnd))
            barWidth = std::max(barWidth, static_cast<int>(::SendMessageW(bar.hwnd, BarMinWidthMessage(), 0, 0)));
    const FrameMinimum client = FrameMinimum::Compute(GetDockState(), barWidth);
    // The frame's borders as they are now (a menu bar may or may not take room).
    RECT window;
    RECT inner;
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &inner);
    int extraX = (window.right - window.left) - inner.right;
    int extraY = (window.bottom - window.top) - inner.bottom;
    if (::IsIconic(m_hWnd) || extraX < 0 || extraY < 0) {
        RECT adjusted = {0, 0, 0, 0};
        ::AdjustWindowRectEx(&adjusted, GetStyle(), FALSE, GetExStyle());
        extraX = adjusted.right - adjusted.left;
        extraY = adjusted.bottom - adjusted.top;
    }
    FrameMinimum workArea;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
        workArea = {monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top};
    }
    const FrameMinimum track = FrameMinimum::Track(client, {extraX, extraY}, workArea);
    info->ptMinTrackSize.x = std::max<LONG>(info->ptMinTrackSize.x, track.width);
    info->ptMinTrackSize.y = std::max<LONG>(info->ptMinTrackSize.y, track.height);
    return 0;
}

}  // namespace kit
