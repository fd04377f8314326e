#include "kit/FloatingFrame.h"

#include "kit/DockingControlBar.h"
#include "kit/FrameWnd.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(FloatingFrame, fw::Wnd)
    FW_ON_WM_SIZE()
    FW_ON_WM_CLOSE()
    FW_ON_MESSAGE(WM_NCLBUTTONDOWN, &FloatingFrame::OnNcLButtonDown)
    FW_ON_MESSAGE(WM_NCLBUTTONDBLCLK, &FloatingFrame::OnNcLButtonDblClk)
FW_END_MESSAGE_MAP()

bool FloatingFrame::Create(const RECT& screen)
{
    static const wchar_t* const kClass = RegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    std::wstring title = m_pane ? m_pane->GetWindowText() : std::wstring();
    // No system menu: the pane is docked again by its caption, not closed.
    return CreateEx(WS_EX_TOOLWINDOW, kClass, title.c_str(), WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN,
                    screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                    m_frame ? m_frame->m_hWnd : nullptr, nullptr);
}

void FloatingFrame::PostNcDestroy()
{
    if (m_pane && m_pane->m_floating == this) m_pane->m_floating = nullptr;
    fw::Wnd::PostNcDestroy();
}

void FloatingFrame::OnSize(UINT type, int cx, int cy)
{
    fw::Wnd::OnSize(type, cx, cy);
    if (m_pane && m_pane->m_hWnd) ::MoveWindow(m_pane->m_hWnd, 0, 0, cx, cy, TRUE);
}

void FloatingFrame::OnClose()
{
    // Alt+F4 on the tool window docks the pane back instead of losing it.
    if (m_frame && m_pane) m_frame->DockPaneBack(m_pane);
}

LRESULT FloatingFrame::OnNcLButtonDown(WPARAM wParam, LPARAM lParam)
{
    if (wParam == HTCAPTION && m_frame && m_pane) {
        // Our own drag, not the system's move: the guides show again.
        ::SetForegroundWindow(m_hWnd);
        POINT screen = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        m_frame->PressPaneCaption(m_pane, screen);
        return 0;
    }
    return Default();
}

LRESULT FloatingFrame::OnNcLButtonDblClk(WPARAM wParam, LPARAM)
{
    if (wParam == HTCAPTION && m_frame && m_pane) {
        m_frame->DockPaneBack(m_pane);  // destroys this window
        return 0;
    }
    return Default();
}

}  // namespace kit
