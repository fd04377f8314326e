/*
 * Drives one guide window of a docking drag. It is created as a top-most, non-activating popup
 * that lets the mouse through, and it gets a window region for the cross and outline shapes.
 * ShowAt moves and shows it, and OnPaint draws it by kind through the visual manager.
 * SetMarkerState keeps the enabled sides and the hot marker that OnPaint reads. ShowAt and Hide do
 * nothing until Create has made the window.
 */
#include "kit/docking/DockGuideWnd.h"

#include "kit/look/VisualManager.h"

namespace kit {

namespace {

DockMarker EdgeMarker(DockSide side)
{
    // Relies on the marker enum listing the edge markers in DockSide order, so kEdgeLeft plus the
    // side index is that side's marker.
    return static_cast<DockMarker>(static_cast<int>(DockMarker::kEdgeLeft) + static_cast<int>(side));
}

DockMarker CrossMarker(DockSide side)
{
    return static_cast<DockMarker>(static_cast<int>(DockMarker::kCrossLeft) + static_cast<int>(side));
}

constexpr DockSide kSides[] = {DockSide::kLeft, DockSide::kTop, DockSide::kRight, DockSide::kBottom};

}  // namespace

FW_BEGIN_MESSAGE_MAP(DockGuideWnd, fw::Wnd)
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
    FW_ON_MESSAGE(WM_NCHITTEST, &DockGuideWnd::OnNcHitTest)
FW_END_MESSAGE_MAP()

DockGuideWnd::~DockGuideWnd()
{
    if (m_hWnd) DestroyWindow();
}

bool DockGuideWnd::Create(HWND owner)
{
    // The class name is computed once, on the first Create, and then shared by every guide window.
    static const wchar_t* const kClass = RegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
    if (m_kind == Kind::kPreview) exStyle |= WS_EX_LAYERED;
    if (!CreateEx(exStyle, kClass, L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr)) return false;
    if (m_kind == Kind::kPreview) ::SetLayeredWindowAttributes(m_hWnd, 0, kPreviewAlpha, LWA_ALPHA);
    return true;
}

void DockGuideWnd::Reshape(int width, int height)
{
    HRGN shape = nullptr;
    if (m_kind == Kind::kCross) {
        // A plus sign: the corners of the 3 x 3 square are not part of it.
        const int s = DockGuides::kMarkerSize;
        // With s = 32 the vertical bar spans 32 to 64 across and 0 to 96 down, and the horizontal
        // bar the reverse; their union is the plus.
        shape = ::CreateRectRgn(s, 0, 2 * s, 3 * s);
        HRGN across = ::CreateRectRgn(0, s, 3 * s, 2 * s);
        ::CombineRgn(shape, shape, across, RGN_OR);
        ::DeleteObject(across);
    } else if (m_kind == Kind::kOutline) {
        shape = ::CreateRectRgn(0, 0, width, height);
        // Taking out the inset rectangle leaves a frame kOutlineWidth pixels thick, so what lies
        // under the outline shows through its middle.
        HRGN hole = ::CreateRectRgn(kOutlineWidth, kOutlineWidth, width - kOutlineWidth, height - kOutlineWidth);
        ::CombineRgn(shape, shape, hole, RGN_DIFF);
        ::DeleteObject(hole);
    }
    // The window owns the region from here on.
    if (shape && !::SetWindowRgn(m_hWnd, shape, FALSE)) ::DeleteObject(shape);
}

void DockGuideWnd::ShowAt(const RECT& screen)
{
    if (!m_hWnd) return;
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    if (width <= 0 || height <= 0) {
        Hide();
        return;
    }
    bool resized = width != m_placed.right - m_placed.left || height != m_placed.bottom - m_placed.top;
    // Same rectangle and already shown: returns without calling SetWindowPos.
    if (m_shown && !resized && screen.left == m_placed.left && screen.top == m_placed.top) return;
    // The region depends on the size, so it is rebuilt only on a resize; the first call always
    // counts as one because m_placed starts empty.
    if (resized) Reshape(width, height);
    m_placed = screen;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, screen.left, screen.top, width, height,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW | (resized ? 0 : SWP_NOSIZE));
    m_shown = true;
}

void DockGuideWnd::Hide()
{
    if (!m_hWnd || !m_shown) return;
    ::ShowWindow(m_hWnd, SW_HIDE);
    m_shown = false;
}

void DockGuideWnd::SetMarkerState(unsigned enabledSides, DockMarker hot)
{
    if (m_kind == Kind::kMarker) {
        // A marker repaints only when its own look changes.
        bool wasHot = m_hot == EdgeMarker(m_side);
        bool isHot = hot == EdgeMarker(m_side);
        bool changed = enabledSides != m_enabledSides || wasHot != isHot;
        m_enabledSides = enabledSides;
        m_hot = hot;
        if (changed && m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return;
    }
    bool changed = enabledSides != m_enabledSides || hot != m_hot;
    m_enabledSides = enabledSides;
    m_hot = hot;
    // Of the other kinds only the cross draws this state, so preview and outline keep it without
    // being invalidated.
    if (changed && m_hWnd && m_kind == Kind::kCross) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

BOOL DockGuideWnd::OnEraseBkgnd(HDC)
{
    return TRUE;
}

LRESULT DockGuideWnd::OnNcHitTest(WPARAM, LPARAM)
{
    // Passes mouse hits to the windows underneath, so the guides never take the pointer during a
    // drag.
    return HTTRANSPARENT;
}

void DockGuideWnd::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    VisualManager& vm = VisualManager::Instance();
    switch (m_kind) {
    case Kind::kMarker:
        vm.DrawDockMarker(dc, client, static_cast<int>(m_side), (m_enabledSides & AlignmentOfSide(m_side)) != 0,
                          m_hot == EdgeMarker(m_side));
        break;
    case Kind::kCross: {
        const int s = DockGuides::kMarkerSize;
        vm.DrawDockCrossPlate(dc, RECT{s, s, 2 * s, 2 * s});
        // Indexed by DockSide, these are the left, top, right and bottom arms of the 3 x 3 grid,
        // matching the plus region that Reshape cuts.
        const RECT arms[4] = {{0, s, s, 2 * s}, {s, 0, 2 * s, s}, {2 * s, s, 3 * s, 2 * s}, {s, 2 * s, 2 * s, 3 * s}};
        for (DockSide side : kSides) {
            int i = static_cast<int>(side);
            vm.DrawDockMarker(dc, arms[i], i, (m_enabledSides & AlignmentOfSide(side)) != 0,
                              m_hot == CrossMarker(side));
        }
        break;
    }
    case Kind::kPreview:
        vm.DrawDockPreview(dc, client);
        break;
    case Kind::kOutline:
        VisualManager::FillSolid(dc, client, vm.GetColour(Colour::kFrameFace));
        break;
    }
    ::EndPaint(m_hWnd, &ps);
}

}  // namespace kit
