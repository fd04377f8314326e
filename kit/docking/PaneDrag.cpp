/*
 * Runs a pane drag in phases. Press records the pane and point, hooks the keyboard for Escape and
 * captures the mouse on the site window, and Move turns the press into a drag once the pointer
 * passes the system's drag distance. Track then shows either an outline or, in smart mode, the
 * floating pane with markers, a centre cross and a preview of the drop, timing each frame. Release
 * docks or floats the pane; End removes the hook, the guide windows and the capture.
 */
#include "kit/docking/PaneDrag.h"

#include <algorithm>
#include <cstdlib>

#include "kit/docking/DockingControlBar.h"
#include "kit/docking/DockingMode.h"
#include "kit/docking/FloatingFrame.h"
#include "kit/docking/DockSite.h"

namespace kit {

// The hook is a plain function, so it reaches the drag through this static; one drag is served at
// a time.
PaneDrag* PaneDrag::s_active = nullptr;

namespace {

// Only used to turn a client size into the floating window's outer size.
constexpr DWORD kFloatStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
constexpr DWORD kFloatExStyle = WS_EX_TOOLWINDOW;

RECT ToRect(const LayoutRect& r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    // Ticks over frequency: 30,000 ticks at a 10 MHz counter give 3.0 ms.
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

PaneDrag::~PaneDrag()
{
    // The hook is removed even if End was never reached, so it never outlives the object it calls
    // into through s_active.
    if (m_hook) ::UnhookWindowsHookEx(m_hook);
    if (s_active == this) s_active = nullptr;
}

void PaneDrag::Press(DockingControlBar* pane, POINT screen)
{
    // Ignored while a drag is tracked, for a null pane, or when the site has no window; nothing is
    // shown until Move passes the threshold.
    if (IsTracking() || !pane || !m_frame->GetSiteWindow()) return;
    m_pane = pane;
    m_pressAt = screen;
    m_phase = Phase::kPressed;
    s_active = this;
    // Escape must reach the drag wherever the focus is.
    m_hook = ::SetWindowsHookExW(WH_KEYBOARD, &PaneDrag::KeyHook, nullptr, ::GetCurrentThreadId());
    ::SetCapture(m_frame->GetSiteWindow());
}

void PaneDrag::Move(POINT screen)
{
    if (m_phase == Phase::kPressed) {
        // With a 4-pixel drag distance, a pointer 5 pixels to the right starts the drag; 4 pixels
        // does not.
        if (std::abs(screen.x - m_pressAt.x) > ::GetSystemMetrics(SM_CXDRAG) ||
            std::abs(screen.y - m_pressAt.y) > ::GetSystemMetrics(SM_CYDRAG)) {
            Start(screen);
        }
        return;
    }
    // In the escaped or idle phase a move does nothing.
    if (m_phase == Phase::kDragging) Track(screen);
}

void PaneDrag::Start(POINT screen)
{
    // The mode is read once, so a change to DockingMode during the drag does not affect it.
    m_mode = DockingMode::Get();
    m_enabledSides = DockGuides::EnabledSides(m_pane->GetEnabledAlignment(), m_frame->GetEnabledAlignment());
    FloatingFrame* floating = m_pane->GetFloatingFrame();
    m_startedDocked = floating == nullptr;
    if (m_startedDocked) {
        m_startPlace.side = m_pane->GetDockSide();
        m_startPlace.order = 0;
        // The pane's index in the site's list is what PutBack docks it to after Escape; 0 if the
        // site does not list it.
        for (int i = 0; i < m_frame->GetPaneCount(); ++i) {
            if (m_frame->GetPane(i) == m_pane) m_startPlace.order = i;
        }
        m_startSize = m_pane->GetDockedSize();
        ::GetWindowRect(m_pane->m_hWnd, &m_startWindow);
        // A small window of the pane's own shape, held where it was grabbed.
        LayoutRect client = DockDrop::FloatingRect(m_startWindow.right - m_startWindow.left,
                                                   m_startWindow.bottom - m_startWindow.top, 0, 0);
        RECT outer = ToRect(client);
        ::AdjustWindowRectEx(&outer, kFloatStyle, FALSE, kFloatExStyle);
        m_floatSize = SIZE{outer.right - outer.left, outer.bottom - outer.top};
        // The horizontal offset is clamped to between 8 and the width less 8, so the pointer stays
        // over the floating window; the max keeps the range valid for windows under 16 wide.
        m_grab.x = std::clamp(static_cast<int>(m_pressAt.x - m_startWindow.left), 8,
                              std::max(8, static_cast<int>(m_floatSize.cx) - 8));
        m_grab.y = static_cast<int>(-outer.top) / 2;
    } else {
        ::GetWindowRect(floating->m_hWnd, &m_startWindow);
        m_floatSize = SIZE{m_startWindow.right - m_startWindow.left, m_startWindow.bottom - m_startWindow.top};
        // A floating pane keeps the pointer's own offset in its window, so it moves without
        // jumping.
        m_grab = POINT{m_pressAt.x - m_startWindow.left, m_pressAt.y - m_startWindow.top};
    }

    HWND owner = m_frame->GetSiteWindow();
    if (m_mode & kDockSmart) {
        // The floating pane first, then the preview, then the markers: each
        // shown later lies above.
        if (m_startedDocked) m_frame->FloatPane(m_pane, FloatingAt(screen));
        m_preview = std::make_unique<DockGuideWnd>(DockGuideWnd::Kind::kPreview);
        m_preview->Create(owner);
        const DockSide sides[] = {DockSide::kLeft, DockSide::kTop, DockSide::kRight, DockSide::kBottom};
        for (DockSide side : sides) {
            auto& marker = m_markers[static_cast<int>(side)];
            marker = std::make_unique<DockGuideWnd>(DockGuideWnd::Kind::kMarker, side);
            marker->Create(owner);
        }
        m_cross = std::make_unique<DockGuideWnd>(DockGuideWnd::Kind::kCross);
        m_cross->Create(owner);
    } else {
        m_outline = std::make_unique<DockGuideWnd>(DockGuideWnd::Kind::kOutline);
        m_outline->Create(owner);
    }
    m_phase = Phase::kDragging;
    // The first frame is drawn right away and counted apart from later moves.
    Track(screen, true);
}

RECT PaneDrag::FloatingAt(POINT screen) const
{
    // Grab (40, 10), size 300 by 200, pointer at (500, 400): the rect runs from (460, 390) to
    // (760, 590).
    return RECT{screen.x - m_grab.x, screen.y - m_grab.y, screen.x - m_grab.x + m_floatSize.cx,
                screen.y - m_grab.y + m_floatSize.cy};
}

bool PaneDrag::PlaceAt(POINT screen, DockDrop::Place* place) const
{
    return DockDrop::PlaceAt(m_mode, m_frame->GetDockAreaOnScreen(), screen.x, screen.y, m_enabledSides, place);
}

void PaneDrag::Track(POINT screen, bool first)
{
    LARGE_INTEGER started;
    ::QueryPerformanceCounter(&started);

    DockDrop::Place place;
    bool docks = PlaceAt(screen, &place);
    LayoutRect target;
    if (docks) {
        // Where it would dock, from a trial of the layout after the drop.
        RECT client;
        ::GetClientRect(m_frame->GetSiteWindow(), &client);
        // Stays -1 when the site does not list the pane, as when it floats.
        int from = -1;
        for (int i = 0; i < m_frame->GetPaneCount(); ++i) {
            if (m_frame->GetPane(i) == m_pane) from = i;
        }
        // The drop is tried on the site's dock state with the pane taken from index from and
        // placed at place, at the size it last had on that side's orientation.
        target = m_frame->ClientToScreen(DockDrop::Preview(m_frame->GetDockState(), from, place,
                                                           m_pane->LastSizeFor(place.side),
                                                           LayoutRect{client.left, client.top, client.right, client.bottom}));
    }

    if (m_mode & kDockSmart) {
        if (FloatingFrame* floating = m_pane->GetFloatingFrame()) {
            // Only moved, never resized, while it follows the pointer.
            RECT r = FloatingAt(screen);
            ::SetWindowPos(floating->m_hWnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        LayoutRect area = m_frame->GetDockAreaOnScreen();
        DockGuides::Layout guides = DockGuides::Place(area, screen.x, screen.y);
        DockMarker hot = DockGuides::MarkerAt(guides, screen.x, screen.y);
        for (int i = 0; i < 4; ++i) {
            m_markers[i]->SetMarkerState(m_enabledSides, hot);
            m_markers[i]->ShowAt(ToRect(guides.edges[i]));
        }
        m_cross->SetMarkerState(m_enabledSides, hot);
        // The cross is hidden when the guide layout gives it no rectangle.
        if (guides.cross.IsEmpty()) {
            m_cross->Hide();
        } else {
            m_cross->ShowAt(ToRect(guides.cross));
        }
        if (docks) {
            m_preview->ShowAt(ToRect(target));
        } else {
            m_preview->Hide();
        }
    } else {
        // Without smart docking only the outline moves: to the dock target, or to where the
        // floating window would land.
        RECT outline = docks ? ToRect(target) : FloatingAt(screen);
        m_outline->ShowAt(outline);
    }
    // Painted now, so that the figure counts the drawing too. Under Wine a
    // moved window comes up above the top-most ones: guides that the floating
    // pane overlaps are raised again.
    RECT floatingRect = {};
    if (FloatingFrame* floating = m_pane->GetFloatingFrame()) ::GetWindowRect(floating->m_hWnd, &floatingRect);
    for (const DockGuideWnd* wnd : GetGuideWindows()) {
        if (!wnd->IsShown()) continue;
        RECT r;
        RECT overlap;
        ::GetWindowRect(wnd->m_hWnd, &r);
        if (::IntersectRect(&overlap, &r, &floatingRect)) {
            // Asked to stay top-most where it already is, Wine changes
            // nothing on the screen: a real change of place restacks it.
            ::SetWindowPos(wnd->m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            ::SetWindowPos(wnd->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        ::UpdateWindow(wnd->m_hWnd);
    }
    if (FloatingFrame* floating = m_pane->GetFloatingFrame()) ::UpdateWindow(floating->m_hWnd);

    LARGE_INTEGER ended;
    ::QueryPerformanceCounter(&ended);
    double ms = Milliseconds(started, ended);
    if (first) {
        ++m_stats.firstMoves;
        m_stats.firstTotalMs += ms;
        m_stats.firstMaxMs = std::max(m_stats.firstMaxMs, ms);
    } else {
        ++m_stats.moves;
        m_stats.totalMs += ms;
        m_stats.maxMs = std::max(m_stats.maxMs, ms);
        // Frames over 8 ms are counted, next to the running total and the maximum.
        if (ms > 8.0) ++m_stats.over8Ms;
    }
}

void PaneDrag::Release(POINT screen)
{
    // A press that never became a drag, or an escaped one, just ends.
    if (m_phase != Phase::kDragging) {
        End();
        return;
    }
    DockingControlBar* pane = m_pane;
    DockDrop::Place place;
    bool docks = PlaceAt(screen, &place);
    RECT floatAt = FloatingAt(screen);
    // The drop and floating rect are worked out first, then End removes the guides, hook and
    // capture before the site docks or floats the pane.
    End();
    if (docks) {
        m_frame->DockPaneAt(pane, place.side, place.order, pane->LastSizeFor(place.side));
        return;
    }
    // Smart docking: the pane already floats where it was let go.
    if (!(m_mode & kDockSmart)) m_frame->FloatPane(pane, floatAt);
    // Let go near an edge, it must not stay partly off the screen.
    if (FloatingFrame* floating = pane->GetFloatingFrame()) floating->KeepInWorkArea();
}

void PaneDrag::Escape()
{
    // The hook, capture and s_active stay in place: Move ignores the escaped phase and the next
    // Release ends it.
    if (m_phase == Phase::kDragging) PutBack();
    if (m_phase != Phase::kIdle) m_phase = Phase::kEscaped;
}

void PaneDrag::Cancel()
{
    if (m_phase == Phase::kDragging) PutBack();
    End();
}

void PaneDrag::PutBack()
{
    for (auto& marker : m_markers) marker.reset();
    m_cross.reset();
    m_preview.reset();
    m_outline.reset();
    // Without smart docking the pane never moved, so nothing needs restoring.
    if (!(m_mode & kDockSmart)) return;  // the outline moved, nothing else
    if (m_startedDocked) {
        // Docked again at its recorded side, order and size.
        m_frame->DockPaneAt(m_pane, m_startPlace.side, m_startPlace.order, m_startSize);
    } else if (FloatingFrame* floating = m_pane->GetFloatingFrame()) {
        floating->MoveWindow(m_startWindow, TRUE);
    }
}

void PaneDrag::End()
{
    // Returns early when already idle, so it may be called more than once.
    if (m_phase == Phase::kIdle) return;
    m_phase = Phase::kIdle;
    if (m_hook) {
        ::UnhookWindowsHookEx(m_hook);
        m_hook = nullptr;
    }
    if (s_active == this) s_active = nullptr;
    for (auto& marker : m_markers) marker.reset();
    m_cross.reset();
    m_preview.reset();
    m_outline.reset();
    // Idle first: releasing the capture comes back as WM_CAPTURECHANGED.
    if (::GetCapture() == m_frame->GetSiteWindow()) ::ReleaseCapture();
}

// Only the guide windows that exist, markers first, then the cross, preview and outline.
std::vector<const DockGuideWnd*> PaneDrag::GetGuideWindows() const
{
    std::vector<const DockGuideWnd*> out;
    for (const auto& marker : m_markers) {
        if (marker) out.push_back(marker.get());
    }
    for (const auto* wnd : {m_cross.get(), m_preview.get(), m_outline.get()}) {
        if (wnd) out.push_back(wnd);
    }
    return out;
}

LRESULT CALLBACK PaneDrag::KeyHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Bit 31 of lParam is the transition state, 0 when the key goes down.
    bool down = (lParam & 0x80000000) == 0;
    if (code == HC_ACTION && wParam == VK_ESCAPE && s_active && s_active->IsTracking()) {
        if (down) s_active->Escape();
        // Escape is swallowed both going down and coming up while a drag is tracked, so it does
        // not reach the focused window; only the down press acts.
        return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace kit
