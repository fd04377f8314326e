/*
 * Gives every bar a window procedure that answers the frame's two registered queries from the
 * virtual CalcHeight and CalcMinWidth. Also provides helpers that add the bar to its kit frame and
 * ask that frame to lay out again.
 */
#include "kit/frame/ControlBar.h"

#include <algorithm>

#include "kit/frame/FrameWnd.h"

namespace kit {

UINT BarHeightMessage()
{
    // Registered once, on first use. The frame and the bars get the same message number through
    // this function.
    static const UINT message = ::RegisterWindowMessageW(L"Nestorel.Kit.BarHeight");
    return message;
}

UINT BarMinWidthMessage()
{
    static const UINT message = ::RegisterWindowMessageW(L"Nestorel.Kit.BarMinWidth");
    return message;
}

FW_BEGIN_MESSAGE_MAP(ControlBar, fw::Wnd)
FW_END_MESSAGE_MAP()

// A registered message has no fixed number for a map entry: caught here.
LRESULT ControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BarHeightMessage()) {
        return OnBarHeight(wParam, lParam);
    }
    if (message == BarMinWidthMessage()) return std::max(0, CalcMinWidth());
    return fw::Wnd::WindowProc(message, wParam, lParam);
}

LRESULT ControlBar::OnBarHeight(WPARAM wParam, LPARAM)
{
    int height = CalcHeight(static_cast<int>(wParam));
    // A negative height is sent back as 0, which the frame reads as keeping the bar's current
    // height.
    return height > 0 ? height : 0;
}

void ControlBar::RegisterWithFrame(DockSide side)
{
    m_side = side;
    if (FrameWnd* frame = FrameWnd::FromChild(m_hWnd)) {
        frame->AddBar(m_hWnd, side);
    }
}

void ControlBar::RelayoutFrame()
{
    if (FrameWnd* frame = FrameWnd::FromChild(m_hWnd)) {
        frame->RecalcLayout();
    }
}

}  // namespace kit
