/*
 * Lays out a kit frame: full-width bars along the top and bottom, docked panes in the order of
 * m_panes, and the view in the centre. DockLayout computes the rectangles from a state that
 * GetDockState builds from the registered bars and panes. RecalcLayout moves all windows in one
 * deferred batch and hides any window left with no room. Those windows are listed in
 * m_layoutHidden, so IsShown still counts them as shown. The frame also runs two mouse drags that
 * share its capture: resizing a docked pane by its splitter (tracked by m_dragPane,
 * m_dragStartSize and m_dragEscaped) and moving a pane by its caption (handed to PaneDrag).
 * Docking and floating move a pane between m_panes and a FloatingFrame.
 */
#include "kit/frame/FrameWnd.h"

#include <algorithm>

#include "fw/CmdUI.h"
#include "fw/StdIds.h"
#include "kit/frame/ControlBar.h"
#include "kit/docking/DockingControlBar.h"
#include "kit/docking/DockingMode.h"
#include "kit/frame/EscapeHook.h"
#include "kit/docking/FloatingFrame.h"
#include "kit/docking/PaneDrag.h"
#include "kit/look/VisualManager.h"

namespace kit {

namespace {

// Every live kit frame, in construction order. The constructor adds the frame and the destructor
// removes it.
std::vector<FrameWnd*>& Frames()
{
    static std::vector<FrameWnd*> frames;
    return frames;
}

// Reads the style bit, not IsWindowVisible, so a bar counts as shown even while the frame itself
// is hidden or minimized.
bool HasVisibleStyle(HWND hwnd)
{
    return (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

LayoutRect ToLayout(const RECT& r)
{
    return LayoutRect{r.left, r.top, r.right, r.bottom};
}

RECT ToRect(const LayoutRect& r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

}  // namespace

FW_IMPLEMENT_DYNAMIC(FrameWnd, fw::FrameWnd)

FW_BEGIN_MESSAGE_MAP(FrameWnd, fw::FrameWnd)
    FW_ON_WM_ERASEBKGND()
    FW_ON_WM_SETCURSOR()
    FW_ON_WM_LBUTTONDOWN()
    FW_ON_WM_MOUSEMOVE()
    FW_ON_WM_LBUTTONUP()
    FW_ON_WM_CAPTURECHANGED()
    FW_ON_MESSAGE(WM_CANCELMODE, &FrameWnd::OnCancelMode)
    FW_ON_WM_KEYDOWN()
    FW_ON_WM_DESTROY()
    FW_ON_MESSAGE(WM_SETTINGCHANGE, &FrameWnd::OnSettingChange)
    FW_ON_MESSAGE(WM_GETMINMAXINFO, &FrameWnd::OnGetMinMaxInfo)
    FW_ON_COMMAND(ID_VIEW_STATUS_BAR, &FrameWnd::OnViewStatusBar)
    FW_ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &FrameWnd::OnUpdateViewStatusBar)
FW_END_MESSAGE_MAP()

FrameWnd::FrameWnd() : m_paneDrag(std::make_unique<PaneDrag>(this))
{
    Frames().push_back(this);
}

FrameWnd::~FrameWnd()
{
    auto& frames = Frames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
}

const std::vector<FrameWnd*>& FrameWnd::AllFrames()
{
    return Frames();
}

// Null unless the DockSite found for hwnd is a kit FrameWnd.
FrameWnd* FrameWnd::FromChild(HWND hwnd)
{
    return dynamic_cast<FrameWnd*>(DockSite::FromChild(hwnd));
}

bool FrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!fw::FrameWnd::PreCreateWindow(cs)) {
        return false;
    }
    // The splitters are the frame's own background: children must not be painted over.
    cs.style |= WS_CLIPCHILDREN;
    return true;
}

void FrameWnd::SetDockingMode(unsigned mode, unsigned smartStyle)
{
    DockingMode::Set(mode, smartStyle);
}

unsigned FrameWnd::GetDockingMode()
{
    return DockingMode::Get();
}

bool FrameWnd::DockPane(DockingControlBar* pane, UINT, const RECT*)
{
    if (!pane || !pane->m_hWnd) {
        return false;
    }
    // Uses the first side allowed by the pane's current alignment, its enabled alignment and the
    // frame's. Failing that, it uses the current alignment alone, and failing both, the left side.
    DockSide side = DockSide::kLeft;
    if (!SideFromAlignment(pane->GetCurrentAlignment() & pane->GetEnabledAlignment() & m_enabledAlignment, &side) &&
        !SideFromAlignment(pane->GetCurrentAlignment(), &side)) {
        side = DockSide::kLeft;
    }
    // A pane already in the list keeps its place in the order. Its size still resets to the
    // initial height for top or bottom, or the initial width for left or right.
    if (std::find(m_panes.begin(), m_panes.end(), pane) == m_panes.end()) {
        m_panes.push_back(pane);
    }
    pane->m_bDocked = true;
    pane->m_dockSide = side;
    pane->m_alignment = AlignmentOfSide(side);
    pane->m_dockedSize = IsHorizontalSide(side) ? pane->m_initialHeight : pane->m_initialWidth;
    RecalcLayout();
    return true;
}

bool FrameWnd::DockPaneAt(DockingControlBar* pane, DockSide side, int order, int size)
{
    if (!pane || !pane->m_hWnd || !m_hWnd) return false;
    // A splitter drag is cancelled first, because taking the pane out and putting it back would
    // shift the index that m_dragPane holds.
    if (m_dragPane >= 0) EndDrag(false);
    auto it = std::find(m_panes.begin(), m_panes.end(), pane);
    if (it != m_panes.end()) m_panes.erase(it);
    FloatingFrame* floating = pane->m_floating;
    if (floating) {
        floating->ReleasePane();
        pane->m_floating = nullptr;
        ::SetParent(pane->m_hWnd, m_hWnd);
    }
    // Clamped after the pane was taken out. For example, order 7 with three panes left puts the
    // pane last, at index 3.
    order = std::clamp(order, 0, GetPaneCount());
    m_panes.insert(m_panes.begin() + order, pane);
    pane->m_bDocked = true;
    pane->m_dockSide = side;
    pane->m_alignment = AlignmentOfSide(side);
    pane->m_dockedSize = std::max(0, size);
    // The caption strip comes back: the floating window's title had stood in for it.
    ::SetWindowPos(pane->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Unhide(pane->m_hWnd);
    ::ShowWindow(pane->m_hWnd, SW_SHOWNA);
    RecalcLayout();
    // Destroyed only now, after the pane has been given back to the frame and laid out, so
    // destroying the window cannot take the child pane with it.
    if (floating) floating->DestroyWindow();
    return true;
}

bool FrameWnd::FloatPane(DockingControlBar* pane, const RECT& screen)
{
    if (!pane || !pane->m_hWnd || !m_hWnd) return false;
    if (pane->m_floating) {
        pane->m_floating->MoveWindow(screen, TRUE);
        return true;
    }
    // Create failing frees the object itself, so nothing is left to delete on the false return.
    auto* floating = new FloatingFrame(this, pane);
    if (!floating->Create(screen)) return false;  // deleted itself
    auto it = std::find(m_panes.begin(), m_panes.end(), pane);
    if (it != m_panes.end()) {
        // Cancelled before the erase, because afterwards the drag's index would point at another
        // pane.
        if (m_dragPane >= 0) EndDrag(false);
        // Side and index are saved so that DockPaneBack can put the pane back where it was.
        pane->m_restoreSide = pane->m_dockSide;
        size_t index = static_cast<size_t>(it - m_panes.begin());
        pane->m_restoreOrder = static_cast<int>(index);
        // The size it was shown at, which may be less than the one asked for.
        if (index < m_layout.panes.size() && !m_layout.panes[index].IsEmpty()) {
            const LayoutRect& shown = m_layout.panes[index];
            // For example, a pane asked for at 300 but shown at 220 in a short window keeps 220.
            pane->m_dockedSize =
                std::min(pane->m_dockedSize, IsHorizontalSide(pane->m_dockSide) ? shown.Height() : shown.Width());
        }
        pane->RememberDockedSize();
        m_panes.erase(it);
    }
    pane->m_bDocked = false;
    pane->m_floating = floating;
    // The layout no longer places this pane, so it must not stay listed as hidden by the layout.
    Unhide(pane->m_hWnd);
    ::SetParent(pane->m_hWnd, floating->m_hWnd);
    RECT client;
    floating->GetClientRect(&client);
    ::SetWindowPos(pane->m_hWnd, nullptr, 0, 0, client.right, client.bottom,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    ::ShowWindow(floating->m_hWnd, SW_SHOWNA);
    RecalcLayout();
    return true;
}

bool FrameWnd::DockPaneBack(DockingControlBar* pane)
{
    if (!pane || !pane->m_floating) return false;
    // Docks the pane at the side and order saved when it floated, with the size last remembered
    // for that side.
    return DockPaneAt(pane, pane->m_restoreSide, pane->m_restoreOrder, pane->LastSizeFor(pane->m_restoreSide));
}

void FrameWnd::PressPaneCaption(DockingControlBar* pane, POINT screen)
{
    // Both drags use the frame's capture, so a splitter drag is ended before the press arms the
    // caption drag.
    if (m_dragPane >= 0) EndDrag(false);
    m_paneDrag->Press(pane, screen);
}

LayoutRect FrameWnd::ClientToScreen(const LayoutRect& r) const
{
    POINT origin = {0, 0};
    if (m_hWnd) ::ClientToScreen(m_hWnd, &origin);
    return LayoutRect{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

LayoutRect FrameWnd::GetDockAreaOnScreen() const
{
    RECT client = {};
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    // The dock area of the current layout, moved from client to screen coordinates.
    return ClientToScreen(DockDrop::DockArea(m_layout, ToLayout(client)));
}

void FrameWnd::RemovePane(DockingControlBar* pane)
{
    auto it = std::find(m_panes.begin(), m_panes.end(), pane);
    if (it == m_panes.end()) return;
    // Ended before the erase, for the same index reason as in DockPaneAt.
    if (m_dragPane >= 0) EndDrag(false);
    m_panes.erase(it);
    pane->m_bDocked = false;
}

DockingControlBar* FrameWnd::GetPane(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[index] : nullptr;
}

void FrameWnd::SetPaneSize(DockingControlBar* pane, int size)
{
    if (std::find(m_panes.begin(), m_panes.end(), pane) == m_panes.end()) return;
    pane->m_dockedSize = std::max(0, size);
    RecalcLayout();
}

void FrameWnd::AddBar(HWND bar, DockSide side)
{
    // Removing first means that registering a bar twice moves it to the end instead of listing it
    // twice.
    RemoveBar(bar);
    m_bars.push_back(BarEntry{bar, side});
}

void FrameWnd::RemoveBar(HWND bar)
{
    m_bars.erase(std::remove_if(m_bars.begin(), m_bars.end(), [bar](const BarEntry& e) { return e.hwnd == bar; }),
                 m_bars.end());
}

void FrameWnd::ShowPane(fw::Wnd* bar, bool show, bool delay, bool)
{
    if (!bar || !bar->m_hWnd) return;
    // Taken out of m_layoutHidden so that the caller's show or hide decides, not an earlier
    // layout.
    Unhide(bar->m_hWnd);
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (!delay) RecalcLayout();
}

int FrameWnd::BarHeight(HWND bar, int width) const
{
    // A bar that answers 0, or a window that does not answer the message, keeps its current window
    // height.
    LRESULT wanted = ::SendMessageW(bar, BarHeightMessage(), static_cast<WPARAM>(std::max(0, width)), 0);
    if (wanted > 0) return static_cast<int>(wanted);
    RECT r;
    ::GetWindowRect(bar, &r);
    return r.bottom - r.top;
}

DockLayout::State FrameWnd::GetDockState() const
{
    DockLayout::State state;
    RECT client = {};
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    // Bars are added to topBars and bottomBars in m_bars order, skipping dead windows.
    // RecalcLayout relies on this order when it reads the rectangles back by counting.
    for (const BarEntry& bar : m_bars) {
        if (!::IsWindow(bar.hwnd)) continue;
        DockLayout::Bar entry{BarHeight(bar.hwnd, client.right - client.left), IsShown(bar.hwnd)};
        (bar.side == DockSide::kBottom ? state.bottomBars : state.topBars).push_back(entry);
    }
    for (const DockingControlBar* pane : m_panes) {
        // A pane is visible only if it has a window that is shown. A pane left invisible gets no
        // window move in RecalcLayout.
        state.panes.push_back(
            DockLayout::Pane{pane->m_dockSide, pane->m_dockedSize, pane->m_hWnd && IsShown(pane->m_hWnd)});
    }
    state.splitterSize = kSplitterSize;
    // One floor for the layout, the splitter drags and the window's minimum.
    state.minCentreWidth = kMinViewWidth;
    state.minCentreHeight = kMinViewHeight;
    state.minPane = kMinPaneSize;
    return state;
}

void FrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd) return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // m_layoutState is kept alongside m_layout, because the splitter code reads pane sides and
    // sizes from it by the same index as m_panes.
    m_layoutState = GetDockState();
    m_layout = DockLayout::Compute(m_layoutState, ToLayout(client));

    std::vector<std::pair<HWND, LayoutRect>> moves;
    size_t top = 0;
    size_t bottom = 0;
    for (const BarEntry& bar : m_bars) {
        if (!::IsWindow(bar.hwnd)) continue;
        // Skips dead windows exactly as GetDockState did, so the top and bottom counters stay in
        // step with the computed rectangles.
        const LayoutRect& r = bar.side == DockSide::kBottom ? m_layout.bottomBars[bottom++] : m_layout.topBars[top++];
        if (IsShown(bar.hwnd)) moves.emplace_back(bar.hwnd, r);
    }
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_layoutState.panes[i].visible) moves.emplace_back(m_panes[i]->m_hWnd, m_layout.panes[i]);
    }
    // The view is the child with the standard first-pane id. Without such a child, the centre
    // rectangle goes unused.
    if (HWND view = ::GetDlgItem(m_hWnd, fw::kIdwPaneFirst)) {
        moves.emplace_back(view, m_layout.centre);
    }
    // A window with no room is hidden rather than given a size of zero, and
    // shown again once there is room.
    std::vector<UINT> flags;
    for (const auto& move : moves) {
        UINT f = SWP_NOZORDER | SWP_NOACTIVATE;
        auto hidden = std::find(m_layoutHidden.begin(), m_layoutHidden.end(), move.first);
        // The window keeps its old size and is hidden only the first time. Because it is listed,
        // IsShown stays true, so later layouts still give it a place and show it again once that
        // place has room.
        if (move.second.IsEmpty()) {
            f |= SWP_NOMOVE | SWP_NOSIZE;
            if (hidden == m_layoutHidden.end()) {
                f |= SWP_HIDEWINDOW;
                m_layoutHidden.push_back(move.first);
            }
        } else if (hidden != m_layoutHidden.end()) {
            f |= SWP_SHOWWINDOW;
            m_layoutHidden.erase(hidden);
        }
        flags.push_back(f);
    }
    // Each window gets exactly one entry in the batch. If any step fails, defer becomes null and
    // the loop stops.
    HDWP defer = ::BeginDeferWindowPos(static_cast<int>(moves.size()));
    for (size_t i = 0; i < moves.size() && defer; ++i) {
        const LayoutRect& r = moves[i].second;
        defer = ::DeferWindowPos(defer, moves[i].first, nullptr, r.left, r.top, r.Width(), r.Height(), flags[i]);
    }
    if (defer) {
        ::EndDeferWindowPos(defer);
    } else {
        // A failed deferral leaves nothing moved: move one by one instead.
        for (size_t i = 0; i < moves.size(); ++i) {
            const LayoutRect& r = moves[i].second;
            ::SetWindowPos(moves[i].first, nullptr, r.left, r.top, r.Width(), r.Height(), flags[i]);
        }
    }
    // Splitters are painted only by the frame's background, so after a move only their strips need
    // repainting.
    for (const LayoutRect& s : m_layout.splitters) {
        if (!s.IsEmpty()) {
            RECT r = ToRect(s);
            ::InvalidateRect(m_hWnd, &r, TRUE);
        }
    }
}

BOOL FrameWnd::OnEraseBkgnd(HDC dc)
{
    // Children clip themselves out: what is left are the splitters.
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    VisualManager::FillSolid(dc, client, VisualManager::Instance().GetColour(Colour::kFrameFace));
    return TRUE;
}

BOOL FrameWnd::OnSetCursor(HWND hwnd, UINT hitTest, UINT message)
{
    if (hwnd == m_hWnd && hitTest == HTCLIENT) {
        POINT p;
        ::GetCursorPos(&p);
        ::ScreenToClient(m_hWnd, &p);
        // During a splitter drag the cursor keeps the drag's shape even when the pointer leaves
        // the splitter.
        int pane = m_dragPane >= 0 ? m_dragPane : DockLayout::SplitterAt(m_layout, p.x, p.y);
        if (pane >= 0 && pane < static_cast<int>(m_layoutState.panes.size())) {
            // A pane at the top or bottom resizes vertically. A pane at the left or right resizes
            // horizontally.
            bool across = IsHorizontalSide(m_layoutState.panes[pane].side);
            ::SetCursor(::LoadCursorW(nullptr, across ? IDC_SIZENS : IDC_SIZEWE));
            return TRUE;
        }
    }
    return fw::FrameWnd::OnSetCursor(hwnd, hitTest, message);
}

void FrameWnd::OnLButtonDown(UINT flags, POINT point)
{
    int pane = DockLayout::SplitterAt(m_layout, point.x, point.y);
    if (pane < 0 || pane >= GetPaneCount()) {
        fw::FrameWnd::OnLButtonDown(flags, point);
        return;
    }
    // Records the index, the press point and the starting size. The starting size is what Escape
    // or a lost capture puts back.
    m_dragPane = pane;
    m_dragStart = point;
    m_dragStartSize = m_layoutState.panes[pane].size;
    // The size actually shown may be smaller than the one asked for.
    const LayoutRect& shown = m_layout.panes[pane];
    int shownSize = IsHorizontalSide(m_layoutState.panes[pane].side) ? shown.Height() : shown.Width();
    m_dragStartSize = std::min(m_dragStartSize, shownSize);
    // The focus stays where it is (a filter box, say): Escape is caught on its way there.
    m_dragEscape = std::make_unique<EscapeHook>([this] { EscapeDrag(); });
    SetCapture();
}

void FrameWnd::OnMouseMove(UINT flags, POINT point)
{
    if (m_paneDrag->IsTracking()) {
        ::ClientToScreen(m_hWnd, &point);
        m_paneDrag->Move(point);
        return;
    }
    if (m_dragPane < 0 || m_dragPane >= GetPaneCount()) {
        fw::FrameWnd::OnMouseMove(flags, point);
        return;
    }
    // DragSize starts from the size at the press plus the total offset since the press, not since
    // the last move, so repeated moves do not build up rounding.
    int size = DockLayout::DragSize(m_layoutState, m_layout, m_dragPane, m_dragStartSize, point.x - m_dragStart.x,
                                    point.y - m_dragStart.y);
    DockingControlBar* pane = m_panes[m_dragPane];
    if (size != pane->m_dockedSize) {
        pane->m_dockedSize = size;
        // Keep the drag's own view of the room: only this pane changes.
        DockLayout::Result started = m_layout;
        RecalcLayout();
        // RecalcLayout computed paneRoom from the new sizes. Restoring the earlier value keeps the
        // drag measuring against the room it started with.
        m_layout.paneRoom = started.paneRoom;
        ::UpdateWindow(m_hWnd);
    }
}

void FrameWnd::OnLButtonUp(UINT flags, POINT point)
{
    if (m_paneDrag->IsTracking()) {
        ::ClientToScreen(m_hWnd, &point);
        m_paneDrag->Release(point);
        return;
    }
    // After Escape the capture stays until the button is released, so this release only ends the
    // escaped drag and reaches nothing else.
    if (m_dragEscaped) {
        FinishEscapedDrag();
        return;
    }
    if (m_dragPane < 0) {
        fw::FrameWnd::OnLButtonUp(flags, point);
        return;
    }
    EndDrag(true);
}

LRESULT FrameWnd::OnCancelMode(WPARAM, LPARAM)
{
    // Ends every kind of drag and puts back its changes: a caption drag, a running splitter drag,
    // or one already escaped.
    if (m_paneDrag->IsTracking()) m_paneDrag->Cancel();
    if (m_dragPane >= 0) EndDrag(false);
    FinishEscapedDrag();
    return Default();
}

void FrameWnd::OnCaptureChanged(HWND hwnd)
{
    // Capture passing to the frame itself is not a loss and ends nothing.
    if (m_paneDrag->IsTracking() && hwnd != m_hWnd) m_paneDrag->Cancel();
    if (hwnd != m_hWnd) {
        // Another window took the mouse: the size goes back as for Escape.
        if (m_dragPane >= 0) EndDrag(false);
        FinishEscapedDrag();
    }
    fw::FrameWnd::OnCaptureChanged(hwnd);
}

void FrameWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    // Reached only when the keystroke comes to the frame itself. Otherwise the EscapeHook or
    // PaneDrag's own hook handles Escape.
    if (m_paneDrag->IsTracking() && ch == VK_ESCAPE) {
        m_paneDrag->Escape();
        return;
    }
    if (m_dragPane >= 0 && ch == VK_ESCAPE) {
        EscapeDrag();
        return;
    }
    fw::FrameWnd::OnKeyDown(ch, repeat, flags);
}

void FrameWnd::EndDrag(bool keep)
{
    int pane = m_dragPane;
    // Cleared before ReleaseCapture, because the capture-change message it causes re-enters
    // OnCaptureChanged. Finding no drag there, that call ends nothing a second time.
    m_dragPane = -1;
    m_dragEscaped = false;
    m_dragEscape.reset();
    // With keep false, the size goes back to its value at the press. With keep true, the last
    // dragged size stays.
    if (!keep && pane >= 0 && pane < GetPaneCount()) {
        m_panes[pane]->m_dockedSize = m_dragStartSize;
        RecalcLayout();
    }
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void FrameWnd::EscapeDrag()
{
    int pane = m_dragPane;
    if (pane < 0) return;
    m_dragPane = -1;
    // The size goes back, but the capture and the Escape hook stay, so the button's release still
    // comes to OnLButtonUp and finishes there.
    m_dragEscaped = true;
    if (pane < GetPaneCount()) {
        m_panes[pane]->m_dockedSize = m_dragStartSize;
        RecalcLayout();
    }
}

void FrameWnd::FinishEscapedDrag()
{
    // Does nothing unless Escape ended a splitter drag that is still waiting for its release.
    if (!m_dragEscaped) return;
    m_dragEscaped = false;
    m_dragEscape.reset();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void FrameWnd::OnDestroy()
{
    // The drag state is dropped without a new layout because the frame is going away. Cancel puts
    // back what a caption drag changed.
    m_dragPane = -1;
    m_dragEscaped = false;
    m_dragEscape.reset();
    m_paneDrag->Cancel();
    fw::FrameWnd::OnDestroy();
}

void FrameWnd::OnViewStatusBar()
{
    // The status bar is the child window whose id equals the command id.
    HWND bar = ::GetDlgItem(m_hWnd, ID_VIEW_STATUS_BAR);
    if (!bar) return;
    bool shown = IsShown(bar);
    // A bar that the layout hid counts as shown, so this click hides it. Taking it out of the list
    // first keeps the hide from being undone by a later layout.
    Unhide(bar);
    ::ShowWindow(bar, shown ? SW_HIDE : SW_SHOW);
    RecalcLayout();
}

void FrameWnd::OnUpdateViewStatusBar(fw::CmdUI* ui)
{
    HWND bar = ::GetDlgItem(m_hWnd, ID_VIEW_STATUS_BAR);
    ui->Enable(bar != nullptr);
    // Disabled and unchecked when the frame has no status bar.
    ui->SetCheck(bar && IsShown(bar) ? 1 : 0);
}

bool FrameWnd::IsShown(HWND hwnd) const
{
    // A window hidden by the layout for lack of room still counts as shown, so it keeps its place
    // in the layout and its check mark in the menu.
    return HasVisibleStyle(hwnd) ||
           std::find(m_layoutHidden.begin(), m_layoutHidden.end(), hwnd) != m_layoutHidden.end();
}

void FrameWnd::Unhide(HWND hwnd)
{
    m_layoutHidden.erase(std::remove(m_layoutHidden.begin(), m_layoutHidden.end(), hwnd), m_layoutHidden.end());
}

LRESULT FrameWnd::OnSettingChange(WPARAM, LPARAM)
{
    // Metrics may have changed: bars may want new heights. The style's fonts
    // are kept, as bars hold the ones they were given.
    RecalcLayout();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    return Default();
}

}  // namespace kit
