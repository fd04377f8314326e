// The kit frame's minimum tracking size: never so small that a bar, a docked
// pane or the view would be laid out with no room.
#include <algorithm>

#include "kit/ControlBar.h"
#include "kit/FrameMinimum.h"
#include "kit/FrameWnd.h"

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
    const FrameMinimum client = FrameMinimum::Compute(GetDockState(), {kMinViewWidth, kMinViewHeight}, barWidth);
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
    info->ptMinTrackSize.x = std::max<LONG>(info->ptMinTrackSize.x, client.width + extraX);
    info->ptMinTrackSize.y = std::max<LONG>(info->ptMinTrackSize.y, client.height + extraY);
    return 0;
}

}  // namespace kit
