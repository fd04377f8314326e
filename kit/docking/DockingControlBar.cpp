/*
 * Implements a docking pane that draws its own caption strip in the non-client area. WM_NCCALCSIZE
 * takes the strip's height off the top of the client area, WM_NCPAINT paints icon, title and
 * buttons, and WM_NCHITTEST maps points in the strip to HTCLOSE, HTOBJECT for the pin, or HTBORDER
 * for the rest. A close press hides the pane, and a caption press goes to the dock site found up
 * the parent chain, which may start a drag. Focus, text and icon changes queue a repaint so the
 * strip shows the active or inactive colours. The docked and remembered sizes kept here feed the
 * site's layout through LastSizeFor.
 */
#include "kit/docking/DockingControlBar.h"

#include <commctrl.h>

#include <algorithm>

#include "kit/docking/DockSite.h"
#include "kit/look/VisualManager.h"

namespace kit {

namespace {

constexpr int kCaptionPaddingY = 4;  // above and below the caption text
constexpr int kCaptionPaddingX = 6;
// Buttons are square, kButtonSize on a side and 2 pixels apart; the icon is drawn kIconSize
// square.
constexpr int kButtonSize = 15;
constexpr int kIconSize = 16;

}  // namespace

// WM_SETTEXT and WM_SETICON are caught only so that the strip repaints with the new title or icon.
FW_BEGIN_MESSAGE_MAP(DockingControlBar, fw::Wnd)
    FW_ON_WM_CREATE()
    FW_ON_WM_SETFOCUS()
    FW_ON_WM_KILLFOCUS()
    FW_ON_MESSAGE(WM_NCCALCSIZE, &DockingControlBar::OnNcCalcSize)
    FW_ON_MESSAGE(WM_NCPAINT, &DockingControlBar::OnNcPaint)
    FW_ON_MESSAGE(WM_NCHITTEST, &DockingControlBar::OnNcHitTest)
    FW_ON_MESSAGE(WM_NCLBUTTONDOWN, &DockingControlBar::OnNcLButtonDown)
    FW_ON_MESSAGE(WM_NCLBUTTONDBLCLK, &DockingControlBar::OnNcLButtonDblClk)
    FW_ON_MESSAGE(WM_NCACTIVATE, &DockingControlBar::OnNcActivate)
    FW_ON_MESSAGE(WM_SETTEXT, &DockingControlBar::OnSetText)
    FW_ON_MESSAGE(WM_SETICON, &DockingControlBar::OnSetIcon)
    FW_ON_MESSAGE(WM_GETICON, &DockingControlBar::OnGetIcon)
FW_END_MESSAGE_MAP()

DockingControlBar::DockingControlBar() = default;

// FromChild walks up from m_hWnd, so the site is found only while the window handle still exists;
// a pane never created has no site to leave.
DockingControlBar::~DockingControlBar()
{
    if (DockSite* frame = m_hWnd ? DockSite::FromChild(m_hWnd) : nullptr) {
        frame->RemovePane(this);
    }
}

// The kit styles and starting sizes are recorded before the window exists, so that the
// WM_NCCALCSIZE sent during creation already sees the gripper flag.
bool DockingControlBar::Create(const wchar_t* caption, fw::Wnd* parent, const RECT& rect, bool hasGripper, UINT id,
                               DWORD style, DWORD tabStyle, DWORD barStyle, void* createContext)
{
    // The function-local static registers the class once; if it comes back null, Create returns
    // false without making a window.
    static const wchar_t* const kClass = fw::Wnd::RegisterWndClass(
        CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    m_paneStyle = style;
    m_alignment = style & kAlignAny;
    m_tabStyle = tabStyle;
    m_barStyle = barStyle;
    m_bGripper = hasGripper;
    m_buttons.clear();
    // Pin is pushed before close, so close ends up rightmost: ButtonRect places the last entry
    // against the right edge.
    if (barStyle & kBarCanAutoHide) m_buttons.push_back(CaptionButton::kPin);
    if (barStyle & kBarCanClose) m_buttons.push_back(CaptionButton::kClose);
    // These also seed the remembered sizes: for a rect of 200 by 300, LastSizeFor gives 200 on the
    // left or right and 300 at the top or bottom until the pane is docked.
    m_initialWidth = rect.right - rect.left;
    m_initialHeight = rect.bottom - rect.top;
    m_lastWidth = m_initialWidth;
    m_lastHeight = m_initialHeight;
    // Only the system's bits reach Windows: the caption request would give
    // the child a title bar of its own, the low word is the kit's.
    DWORD windowStyle = (style & ~kPaneCaptionRequest & 0xFFFF0000u) | WS_CHILD | WS_CLIPSIBLINGS;
    // A null caption becomes an empty title.
    return kClass && fw::Wnd::Create(kClass, caption ? caption : L"", windowStyle, rect, parent, id, createContext);
}

int DockingControlBar::OnCreate(CREATESTRUCTW* cs)
{
    return fw::Wnd::OnCreate(cs);
}

void DockingControlBar::EnableGripper(bool enable)
{
    // No change means no frame recalculation; otherwise SWP_FRAMECHANGED makes Windows send
    // WM_NCCALCSIZE again, so the strip's height is taken off or given back.
    if (m_bGripper == enable) return;
    m_bGripper = enable;
    if (m_hWnd) {
        // The client area changes: the pane's content is laid out again by its WM_SIZE.
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

int DockingControlBar::LastSizeFor(DockSide side) const
{
    // Docked on a side of the same orientation, the current docked size wins over the remembered
    // one: docked on the left at 250, asking for the right gives 250, while asking for the top
    // gives m_lastHeight.
    if (m_bDocked && IsHorizontalSide(side) == IsHorizontalSide(m_dockSide)) return m_dockedSize;
    return IsHorizontalSide(side) ? m_lastHeight : m_lastWidth;
}

void DockingControlBar::RememberDockedSize()
{
    // Only a docked pane has a size to keep; it goes to the height slot for top or bottom, the
    // width slot for left or right.
    if (!m_bDocked) return;
    (IsHorizontalSide(m_dockSide) ? m_lastHeight : m_lastWidth) = m_dockedSize;
}

int DockingControlBar::GetCaptionHeight() const
{
    // While it floats, the tool window's title stands in for the strip.
    if (!m_bGripper || m_floating) return 0;
    int text = VisualManager::Instance().GetTextHeight(Font::kRegular);
    // For text 13 pixels high: max(13, 16) + 2 * 4 = 24; for text 20 high: 28.
    return std::max(text, kIconSize) + 2 * kCaptionPaddingY;
}

RECT DockingControlBar::GetCaptionRect() const
{
    RECT window = {};
    // Without a window the rect stays zero, giving a caption of zero width.
    if (m_hWnd) ::GetWindowRect(m_hWnd, &window);
    // Window coordinates with the origin at the window's top left, spanning the whole window
    // width; its bottom is 0 when there is no strip.
    return RECT{0, 0, window.right - window.left, GetCaptionHeight()};
}

void DockingControlBar::RemoveCaptionButtons()
{
    // Hit testing and painting then find no buttons, and the title runs to the right padding.
    m_buttons.clear();
    RedrawCaption();
}

RECT DockingControlBar::ButtonRect(size_t index) const
{
    RECT caption = GetCaptionRect();
    // Buttons run from the right edge leftwards, the last one rightmost.
    int fromRight = static_cast<int>(m_buttons.size() - index);
    // Width 200, two buttons: the last has fromRight 1, right = 200 - 3 - 0 = 197, left 182; the
    // first has fromRight 2, right = 197 - 17 = 180, left 165.
    int right = caption.right - kCaptionPaddingX / 2 - (fromRight - 1) * (kButtonSize + 2);
    // Centred in the strip: for a height of 24, top = (24 - 15) / 2 = 4.
    int top = caption.top + (caption.bottom - caption.top - kButtonSize) / 2;
    return RECT{right - kButtonSize, top, right, top + kButtonSize};
}

bool DockingControlBar::HasFocusInside() const
{
    HWND focus = ::GetFocus();
    // IsChild covers any descendant, so focus anywhere inside the pane's content counts as active.
    return focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

void DockingControlBar::RedrawCaption()
{
    // Not painted at once: during a focus change the focus has not settled yet.
    if (m_hWnd && m_bGripper) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

void DockingControlBar::OnSetFocus(HWND previous)
{
    fw::Wnd::OnSetFocus(previous);
    RedrawCaption();
}

void DockingControlBar::OnKillFocus(HWND next)
{
    fw::Wnd::OnKillFocus(next);
    RedrawCaption();
}

bool DockingControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    bool handled = fw::Wnd::OnNotify(wParam, lParam, result);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Focus moving between child controls sends the pane no WM_SETFOCUS or WM_KILLFOCUS of its
    // own; these notifications let the strip follow it, while the base class's handled flag is
    // returned unchanged.
    if (header && (header->code == static_cast<UINT>(NM_SETFOCUS) || header->code == static_cast<UINT>(NM_KILLFOCUS))) {
        RedrawCaption();
    }
    return handled;
}

LRESULT DockingControlBar::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    // With wParam set, rgrc[0] holds the proposed window rect that becomes the client rect; with
    // it clear, lParam is a plain RECT.
    RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    // The min keeps top from passing bottom: a window 20 high with a 24-pixel strip gets an empty
    // client area, not a negative one.
    r->top = std::min(r->bottom, r->top + GetCaptionHeight());
    return 0;
}

LRESULT DockingControlBar::OnNcPaint(WPARAM, LPARAM)
{
    if (!m_bGripper) return 0;
    // The strip lies outside the client area, so it is painted through the whole-window DC.
    HDC dc = ::GetWindowDC(m_hWnd);
    if (dc) {
        PaintCaption(dc);
        ::ReleaseDC(m_hWnd, dc);
    }
    return 0;
}

LRESULT DockingControlBar::OnNcActivate(WPARAM, LPARAM)
{
    RedrawCaption();
    // Only a repaint is queued; TRUE lets the activation change go ahead.
    return TRUE;
}

void DockingControlBar::PaintCaption(HDC dc)
{
    RECT caption = GetCaptionRect();
    // Empty when there is no gripper or the pane floats.
    if (caption.bottom <= caption.top) return;
    VisualManager& vm = VisualManager::Instance();
    bool active = HasFocusInside();
    COLORREF face = vm.GetColour(active ? Colour::kPaneCaptionActiveFace : Colour::kPaneCaptionFace);
    COLORREF ink = vm.GetColour(active ? Colour::kPaneCaptionActiveText : Colour::kPaneCaptionText);
    VisualManager::FillSolid(dc, caption, face);

    RECT text = caption;
    text.left += kCaptionPaddingX;
    if (m_smallIcon) {
        // Centred vertically: with a strip 24 high the icon starts at (24 - 16) / 2 = 4.
        int top = caption.top + (caption.bottom - caption.top - kIconSize) / 2;
        ::DrawIconEx(dc, text.left, top, m_smallIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
        text.left += kIconSize + 4;
    }
    if (!m_buttons.empty()) {
        // The title stops 2 pixels before the leftmost button; with the buttons at 165 and 182
        // that is 163.
        text.right = ButtonRect(0).left - 2;
    } else {
        text.right -= kCaptionPaddingX;
    }
    std::wstring title = GetWindowText();
    HGDIOBJ oldFont = ::SelectObject(dc, vm.GetFont(Font::kRegular));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ink);
    ::DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(dc, oldFont);

    // One pen in the text colour draws every button; it is deselected and deleted after the loop.
    HPEN pen = ::CreatePen(PS_SOLID, 1, ink);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        RECT b = ButtonRect(i);
        ::InflateRect(&b, -4, -4);
        if (m_buttons[i] == CaptionButton::kClose) {
            // The cross is drawn twice, the second time one pixel to the right, giving strokes 2
            // pixels wide.
            for (int d = 0; d < 2; ++d) {
                ::MoveToEx(dc, b.left + d, b.top, nullptr);
                ::LineTo(dc, b.right + d, b.bottom);
                ::MoveToEx(dc, b.right - 1 + d, b.top, nullptr);
                ::LineTo(dc, b.left - 1 + d, b.bottom);
            }
        } else {
            // A pin seen from the side: head, plate and needle.
            ::Rectangle(dc, b.left + 2, b.top, b.right - 1, b.bottom - 3);
            ::MoveToEx(dc, b.left, b.bottom - 3, nullptr);
            ::LineTo(dc, b.right + 1, b.bottom - 3);
            ::MoveToEx(dc, (b.left + b.right) / 2, b.bottom - 3, nullptr);
            ::LineTo(dc, (b.left + b.right) / 2, b.bottom + 1);
        }
    }
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
}

LRESULT DockingControlBar::OnNcHitTest(WPARAM, LPARAM lParam)
{
    if (m_bGripper) {
        RECT window;
        ::GetWindowRect(m_hWnd, &window);
        // lParam holds screen coordinates, cast to short so positions left of or above the primary
        // display stay negative, then made relative to the window so they compare with
        // GetCaptionRect and ButtonRect.
        POINT p = {static_cast<short>(LOWORD(lParam)) - window.left, static_cast<short>(HIWORD(lParam)) - window.top};
        RECT caption = GetCaptionRect();
        if (::PtInRect(&caption, p)) {
            for (size_t i = 0; i < m_buttons.size(); ++i) {
                RECT b = ButtonRect(i);
                if (::PtInRect(&b, p)) {
                    // Close maps to HTCLOSE, the pin to HTOBJECT; OnNcLButtonDown tells them apart
                    // by these codes.
                    return m_buttons[i] == CaptionButton::kClose ? HTCLOSE : HTOBJECT;
                }
            }
            // Not HTCAPTION: the system would then move the child window itself.
            return HTBORDER;
        }
    }
    // Outside the strip, or with no gripper, the system's own hit test applies.
    return Default();
}

LRESULT DockingControlBar::OnNcLButtonDown(WPARAM wParam, LPARAM lParam)
{
    if (wParam == HTCLOSE) {
        // Hidden, not destroyed; the site's relayout gives its space back to the other panes.
        ShowWindow(SW_HIDE);
        if (DockSite* frame = DockSite::FromChild(m_hWnd)) frame->RecalcLayout();
        return 0;
    }
    if (wParam == HTBORDER || wParam == HTOBJECT) {
        // Both the pin and the rest of the strip take the focus; only a caption press goes on to
        // the site.
        SetFocus();
        if (wParam == HTBORDER) {
            // The caption: a drag may start from here.
            if (DockSite* frame = DockSite::FromChild(m_hWnd)) {
                // lParam is in screen coordinates, which is what the site's drag works in.
                frame->PressPaneCaption(this, POINT{static_cast<short>(LOWORD(lParam)),
                                                   static_cast<short>(HIWORD(lParam))});
            }
        }
        return 0;
    }
    return Default();
}

LRESULT DockingControlBar::OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    // The second press of a quick pair comes as a double-click: it may
    // start a drag all the same.
    return OnNcLButtonDown(wParam, lParam);
}

LRESULT DockingControlBar::OnSetText(WPARAM, LPARAM)
{
    // Default stores the new text first, so the repaint reads the new title.
    LRESULT result = Default();
    RedrawCaption();
    return result;
}

LRESULT DockingControlBar::OnSetIcon(WPARAM wParam, LPARAM lParam)
{
    // Only ICON_BIG goes to the big slot; every other wParam value sets the small one, the one the
    // strip draws.
    HICON* slot = wParam == ICON_BIG ? &m_bigIcon : &m_smallIcon;
    HICON previous = *slot;
    *slot = reinterpret_cast<HICON>(lParam);
    RedrawCaption();
    // The previous handle is returned as WM_SETICON does, and it is not destroyed here.
    return reinterpret_cast<LRESULT>(previous);
}

LRESULT DockingControlBar::OnGetIcon(WPARAM wParam, LPARAM)
{
    // Same slot rule as OnSetIcon: only ICON_BIG reads the big icon.
    return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? m_bigIcon : m_smallIcon);
}

}  // namespace kit
