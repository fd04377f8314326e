/*
 * Shows one panel of the bar's active category at full large-mode size in a popup window that
 * holds the mouse, and runs the command of the button clicked. Open lays the panel out once into
 * m_box at the client origin, fits the window onto the monitor's work area, shows it without
 * activation and captures the mouse. Mouse messages then drive m_hot and m_pressed; the bar
 * forwards keys that move m_focus. Close releases capture and destroys the window, after which the
 * object deletes itself and PostNcDestroy notifies the bar. Buttons are looked up by index in the
 * active category on every use.
 */
#include "kit/ribbon/RibbonPanelPopup.h"

#include "kit/ribbon/RibbonBar.h"
#include "kit/ribbon/RibbonPainter.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(RibbonPanelPopup, fw::Wnd)
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
    FW_ON_WM_MOUSEMOVE()
    FW_ON_WM_LBUTTONDOWN()
    FW_ON_WM_LBUTTONUP()
    FW_ON_WM_RBUTTONDOWN()
    FW_ON_WM_CAPTURECHANGED()
FW_END_MESSAGE_MAP()

RibbonPanelPopup::RibbonPanelPopup(RibbonBar* bar, int panel) : m_bar(bar), m_panel(panel)
{
    // The object is deleted once its window is destroyed, so it must be made with new and never
    // touched after Close.
    m_bAutoDelete = true;
}

bool RibbonPanelPopup::Open(HWND owner, POINT screen)
{
    const RibbonLayout& layout = m_bar->GetLayout();
    // An index out of range fails before any window exists.
    if (m_panel < 0 || m_panel >= static_cast<int>(m_bar->m_content.panels.size())) return false;
    // Placed at 0, 0 so the button rectangles are already client coordinates for ButtonAt,
    // GetButtonRect and painting.
    m_box = layout.PlacePanel(m_bar->m_content.panels[static_cast<std::size_t>(m_panel)], RibbonLayout::PanelMode::kLarge,
                              0, 0);
    const int width = m_box.frame.Width();
    const int height = m_box.frame.Height();
    // Kept on the monitor: pushed left from its right edge, above the
    // button when there is no room below.
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    // If GetMonitorInfoW fails, the requested position is used unchanged.
    if (GetMonitorInfoW(MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        // Example: a work area ending at 1920 and a popup 300 wide asked for at x = 1800 moves to
        // 1620. The left clamp comes second, so a popup wider than the work area keeps its left
        // edge on screen.
        if (screen.x + width > work.right) screen.x = work.right - width;
        if (screen.x < work.left) screen.x = work.left;
        if (screen.y + height > work.bottom) screen.y = work.bottom - height;
        if (screen.y < work.top) screen.y = work.top;
    }
    // Registered once per process, on the first Open.
    static const wchar_t* windowClass = RegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    if (!CreateEx(WS_EX_TOOLWINDOW, windowClass, L"", WS_POPUP, screen.x, screen.y, width, height, owner, nullptr))
        return false;
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(m_hWnd);
    // With capture, clicks outside the popup still arrive here, which lets them close it.
    SetCapture();
    return true;
}

void RibbonPanelPopup::Close()
{
    // ReleaseCapture sends WM_CAPTURECHANGED, whose handler calls Close again. The flag stops that
    // second call from destroying the window twice.
    if (m_bClosing || !m_hWnd) return;
    m_bClosing = true;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    DestroyWindow();  // deletes this
}

void RibbonPanelPopup::PostNcDestroy()
{
    // The bar is notified before the base class finishes and the object is deleted.
    m_bar->OnPopupClosed();
    fw::Wnd::PostNcDestroy();
}

RECT RibbonPanelPopup::GetButtonRect(int index) const
{
    // Out of range yields an empty rectangle, so invalidating it repaints nothing.
    if (index < 0 || index >= static_cast<int>(m_box.buttons.size())) return RECT{0, 0, 0, 0};
    return ToRECT(m_box.buttons[static_cast<std::size_t>(index)]);
}

int RibbonPanelPopup::ButtonAt(POINT pt) const
{
    for (std::size_t i = 0; i < m_box.buttons.size(); ++i)
        if (m_box.buttons[i].Contains(pt.x, pt.y)) return static_cast<int>(i);
    return -1;
}

bool RibbonPanelPopup::IsButtonEnabled(int index) const
{
    RibbonCategory* category = m_bar->GetActiveCategory();
    RibbonPanel* panel = category ? category->GetPanel(m_panel) : nullptr;
    RibbonButton* button = panel ? panel->GetElement(index) : nullptr;
    // A missing category, panel or button counts as disabled.
    return button && button->IsEnabled();
}

void RibbonPanelPopup::InvalidateButton(int index)
{
    const RECT r = GetButtonRect(index);
    InvalidateRect(&r, FALSE);
}

void RibbonPanelPopup::Run(int index)
{
    RibbonCategory* category = m_bar->GetActiveCategory();
    RibbonPanel* panel = category ? category->GetPanel(m_panel) : nullptr;
    RibbonButton* button = panel ? panel->GetElement(index) : nullptr;
    if (!button || !button->IsEnabled()) return;
    // The id and bar are copied first because Close deletes this; the command is posted only
    // afterwards.
    const UINT id = button->GetID();
    RibbonBar* bar = m_bar;
    Close();  // this is gone from here on
    bar->PostCommand(id);
}

void RibbonPanelPopup::MoveFocus(int step)
{
    const int count = static_cast<int>(m_box.buttons.size());
    if (!count) return;
    int next = m_focus;
    for (int tries = 0; tries < count; ++tries) {
        // From no focus (-1), a forward step lands on 0 and a backward step on the last button;
        // otherwise the index wraps. Example: count 4, focus 0, step -1 gives (0 - 1 + 4) % 4 = 3.
        // If no button is enabled, focus ends on the last index tried.
        next = next < 0 ? (step > 0 ? 0 : count - 1) : (next + step + count) % count;
        if (IsButtonEnabled(next)) break;
    }
    if (m_focus >= 0) InvalidateButton(m_focus);
    m_focus = next;
    InvalidateButton(m_focus);
}

void RibbonPanelPopup::RunFocus()
{
    if (m_focus >= 0) Run(m_focus);
}

void RibbonPanelPopup::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    // Draws into the back buffer when one is available, otherwise straight onto the paint DC. End
    // copies only the update rectangle.
    HDC target = m_buffer.Begin(dc, client.right, client.bottom);
    HDC draw = target ? target : dc;
    RibbonCategory* category = m_bar->GetActiveCategory();
    RibbonPanel* panel = category ? category->GetPanel(m_panel) : nullptr;
    if (panel) {
        // Scoped so the painter restores the DC's settings before the buffer is copied.
        RibbonPainter painter(draw);
        painter.DrawPanelBack(m_box, panel->GetName());
        const int textHeight = VisualManager::Instance().GetTextHeight(Font::kRegular);
        for (int i = 0; i < panel->GetCount(); ++i) {
            ButtonState state;
            const bool enabled = panel->GetElement(i)->IsEnabled();
            // A button shows hot only while nothing is pressed or it is the pressed one. A pressed
            // button shows pressed only while the mouse is still over it; dragging off shows it in
            // neither state.
            state.hot = enabled && i == m_hot && (m_pressed < 0 || m_pressed == i);
            state.pressed = enabled && i == m_pressed && i == m_hot;
            state.focused = i == m_focus;
            painter.DrawButton(GetButtonRect(i), RibbonLayout::PanelMode::kLarge, *panel->GetElement(i), *category,
                               state, textHeight);
        }
    }
    if (target) m_buffer.End(dc, ps.rcPaint);
    ::EndPaint(m_hWnd, &ps);
}

BOOL RibbonPanelPopup::OnEraseBkgnd(HDC)
{
    // Background erase is skipped; painting is left to OnPaint.
    return TRUE;
}

void RibbonPanelPopup::OnMouseMove(UINT, POINT pt)
{
    int hot = ButtonAt(pt);
    // Disabled buttons never become hot.
    if (hot >= 0 && !IsButtonEnabled(hot)) hot = -1;
    if (hot == m_hot) return;
    if (m_hot >= 0) InvalidateButton(m_hot);
    m_hot = hot;
    if (m_hot >= 0) InvalidateButton(m_hot);
}

void RibbonPanelPopup::OnLButtonDown(UINT, POINT pt)
{
    RECT client;
    GetClientRect(&client);
    // Under capture, a press outside the window arrives as a client point outside the rectangle.
    if (!PtInRect(&client, pt)) {
        Close();
        return;
    }
    const int hit = ButtonAt(pt);
    if (hit >= 0 && IsButtonEnabled(hit)) {
        m_pressed = hit;
        m_hot = hit;
        InvalidateButton(hit);
    }
}

void RibbonPanelPopup::OnLButtonUp(UINT, POINT pt)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    if (pressed < 0) return;
    InvalidateButton(pressed);
    // The command runs only when the button is released over the same button it was pressed on.
    if (ButtonAt(pt) == pressed) Run(pressed);
}

void RibbonPanelPopup::OnRButtonDown(UINT, POINT pt)
{
    RECT client;
    GetClientRect(&client);
    if (!PtInRect(&client, pt)) Close();
}

// Releasing capture in Close also arrives here; the closing flag makes that repeat call return at
// once.
void RibbonPanelPopup::OnCaptureChanged(HWND capture)
{
    // Another window took the mouse (a switch to another program, a menu):
    // the drop-down goes, as a menu would.
    if (capture != m_hWnd) Close();
}

}  // namespace kit
