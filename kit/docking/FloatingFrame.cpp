#include "kit/docking/FloatingFrame.h"

#include "kit/docking/DockingControlBar.h"
#include "kit/docking/FloatPlacement.h"
#include "kit/docking/DockSite.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(FloatingFrame, fw::Wnd)
    FW_ON_WM_SIZE()
    FW_ON_WM_CLOSE()
    FW_ON_MESSAGE(WM_NCLBUTTONDOWN, &FloatingFrame::OnNcLButtonDown)
    FW_ON_MESSAGE(WM_NCLBUTTONDBLCLK, &FloatingFrame::OnNcLButtonDblClk)
    FW_ON_MESSAGE(WM_DISPLAYCHANGE, &FloatingFrame::OnDisplayChange)
    FW_ON_MESSAGE(WM_SETTINGCHANGE, &FloatingFrame::OnSettingChange)
FW_END_MESSAGE_MAP()

bool FloatingFrame::Create(const RECT& screen)
{
    static const wchar_t* const kClass = RegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    std::wstring title = m_pane ? m_pane->GetWindowText() : std::wstring();
    // No system menu: the pane is docked again by its caption, not closed.
    return CreateEx(WS_EX_TOOLWINDOW, kClass, title.c_str(), WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN,
                    screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                    m_frame ? m_frame->GetSiteWindow() : nullptr, nullptr);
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

void FloatingFrame::KeepInWorkArea()
{
    if (!m_hWnd) return;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!::GetMonitorInfoW(::MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    RECT work = monitor.rcWork;
    // Wine's monitor data does not follow a changed work area; the primary
    // display's is read where it is set.
    RECT primaryWork;
    if ((monitor.dwFlags & MONITORINFOF_PRIMARY) && ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &primaryWork, 0)) {
        ::IntersectRect(&work, &work, &primaryWork);
    }
    LayoutRect fitted = kit::KeepInWorkArea(LayoutRect{window.left, window.top, window.right, window.bottom},
                                            LayoutRect{work.left, work.top, work.right, work.bottom});
    if (fitted == LayoutRect{window.left, window.top, window.right, window.bottom}) return;
    ::SetWindowPos(m_hWnd, nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT FloatingFrame::OnDisplayChange(WPARAM, LPARAM)
{
    // A display may have gone or shrunk: the pane has no other way back.
    KeepInWorkArea();
    return Default();
}

LRESULT FloatingFrame::OnSettingChange(WPARAM wParam, LPARAM)
{
    if (wParam == SPI_SETWORKAREA) KeepInWorkArea();
    return Default();
}

}  // namespace kit
