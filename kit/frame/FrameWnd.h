// The kit's frame window: full-width bars along the top (the ribbon, then
// the caption bar) and the bottom (the status bar), panes docked along its
// sides with a splitter each that the user drags to resize them, and the
// view in what is left. The layout itself is DockLayout's.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "fw/FrameWnd.h"
#include "kit/docking/DockDrop.h"
#include "kit/docking/DockLayout.h"
#include "kit/docking/DockSite.h"

namespace kit {

class DockingControlBar;
class EscapeHook;
class PaneDrag;

class FrameWnd : public fw::FrameWnd, public DockSite {
    FW_DECLARE_DYNAMIC(FrameWnd)
    FW_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kSplitterSize = 5;
    // What a narrow or low window keeps of its view: the grid's header, its
    // filter row and a row of entries.
    static constexpr int kMinViewWidth = 120;
    static constexpr int kMinViewHeight = 96;
    // A splitter drag, or a window too small for the panes' sizes, leaves a pane this much.
    static constexpr int kMinPaneSize = 24;

    FrameWnd();
    ~FrameWnd() override;

    // The kit frame that holds this window (itself, or a parent), or null.
    static FrameWnd* FromChild(HWND hwnd);
    // Every kit frame alive, for a change of look.
    static const std::vector<FrameWnd*>& AllFrames();

    // Sides on which panes may dock; calls add up (0xE000, then 0x1000).
    void EnableDocking(DWORD alignment) { m_enabledAlignment |= alignment & kAlignAny; }
    DWORD GetEnabledAlignment() const override { return m_enabledAlignment; }
    HWND GetSiteWindow() const override { return m_hWnd; }
    // The kit's global docking mode (kDockSmart is recorded as 0x81).
    static void SetDockingMode(unsigned mode, unsigned smartStyle = 0);
    static unsigned GetDockingMode();

    // Docks the pane on the side of its alignment that both it and the frame
    // allow (else the side of its alignment). A pane docked later lies
    // inside the ones docked before it. dockBarId and rect are accepted for
    // the kit's signature; the side and the pane's initial size decide.
    bool DockPane(DockingControlBar* pane, UINT dockBarId = 0, const RECT* rect = nullptr);
    // Docks the pane at a place in the docking order on a side (order 0:
    // outside every other pane; DockDrop::kInnermost: just outside the view),
    // size across that side; takes it out of its floating window first.
    bool DockPaneAt(DockingControlBar* pane, DockSide side, int order, int size) override;
    // Takes the pane out of the layout into a floating tool window at the
    // screen rectangle (the window's outer size); remembers where it was docked.
    bool FloatPane(DockingControlBar* pane, const RECT& screen) override;
    // Docks a floating pane back where it was docked last.
    bool DockPaneBack(DockingControlBar* pane) override;
    void RemovePane(DockingControlBar* pane) override;
    int GetPaneCount() const override { return static_cast<int>(m_panes.size()); }
    DockingControlBar* GetPane(int index) const override;
    // Sets a docked pane's size across its side and lays out again.
    void SetPaneSize(DockingControlBar* pane, int size);

    // A full-width bar: top bars stack downwards in the order added, bottom
    // bars upwards. The bar is asked for its height (BarHeightMessage).
    void AddBar(HWND bar, DockSide side);
    void RemoveBar(HWND bar);

    // Shows or hides a bar or pane; without delay the frame is laid out at once.
    void ShowPane(fw::Wnd* bar, bool show, bool delay, bool activate);

    void RecalcLayout(BOOL notify = TRUE) override;
    // The last layout, in client coordinates.
    const DockLayout::Result& GetLayout() const { return m_layout; }
    DockLayout::State GetDockState() const override;
    // The client area between the full-width bars, in screen coordinates.
    LayoutRect GetDockAreaOnScreen() const override;
    LayoutRect ClientToScreen(const LayoutRect& r) const override;
    bool IsDraggingSplitter() const { return m_dragPane >= 0; }

    // A press on a pane's caption (docked or floating): a drag starts when
    // the pointer moves past the system's drag threshold.
    void PressPaneCaption(DockingControlBar* pane, POINT screen) override;
    PaneDrag& GetPaneDrag() { return *m_paneDrag; }

    bool PreCreateWindow(CREATESTRUCTW& cs) override;

    BOOL OnEraseBkgnd(HDC dc);
    BOOL OnSetCursor(HWND hwnd, UINT hitTest, UINT message);
    void OnLButtonDown(UINT flags, POINT point);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnCaptureChanged(HWND hwnd);
    LRESULT OnCancelMode(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    void OnDestroy();
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(fw::CmdUI* ui);
    LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);

private:
    struct BarEntry {
        HWND hwnd;
        DockSide side;
    };

    void EndDrag(bool keep);
    void EscapeDrag();
    void FinishEscapedDrag();
    int BarHeight(HWND bar, int width) const;
    bool IsShown(HWND hwnd) const;
    void Unhide(HWND hwnd);

    std::vector<BarEntry> m_bars;
    std::vector<DockingControlBar*> m_panes;
    DWORD m_enabledAlignment = 0;
    DockLayout::Result m_layout;
    DockLayout::State m_layoutState;

    int m_dragPane = -1;
    POINT m_dragStart = {};
    int m_dragStartSize = 0;
    // Escape during a splitter drag: the size is back; the capture stays
    // until the button is let go, so that the release lands nowhere.
    bool m_dragEscaped = false;
    std::unique_ptr<EscapeHook> m_dragEscape;

    std::unique_ptr<PaneDrag> m_paneDrag;
    // Windows the layout hid for want of room; shown again when there is room.
    std::vector<HWND> m_layoutHidden;
};

}  // namespace kit
