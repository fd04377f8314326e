// A docking pane of the kit frame: a child window with a caption strip
// (optional) above its client area, docked along one side of the frame and
// sized by the user through the splitter beside it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "fw/Wnd.h"
#include "kit/docking/DockLayout.h"

namespace kit {

// The pane's kit style (recorded; what it enables is noted).
constexpr DWORD kBarCanFloat = 0x01;
constexpr DWORD kBarCanAutoHide = 0x02;  // a pin button in the caption
constexpr DWORD kBarCanClose = 0x04;     // a close button in the caption
// Panes tabbed together go into an outlook-style bar (recorded only).
constexpr DWORD kPaneTabsOutlook = 0x40;
// The window-style bits that ask for a caption strip; never given to Windows,
// which would draw a title bar of its own.
constexpr DWORD kPaneCaptionRequest = 0x00C00000;

class FloatingFrame;

class DockingControlBar : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    enum class CaptionButton { kClose, kPin };

    DockingControlBar();
    ~DockingControlBar() override;

    // style carries the window style, the alignment (0x1000 left ... 0x8000
    // bottom) and the border bits; the initial rect gives the docked size
    // (its width on the left or right, its height at the top or bottom).
    bool Create(const wchar_t* caption, fw::Wnd* parent, const RECT& rect, bool hasGripper, UINT id, DWORD style,
                DWORD tabStyle = kPaneTabsOutlook, DWORD barStyle = kBarCanClose, void* createContext = nullptr);

    // The sides the pane may dock on (kAlign* bits).
    void EnableDocking(DWORD alignment) { m_enabledAlignment = alignment & kAlignAny; }
    DWORD GetEnabledAlignment() const { return m_enabledAlignment; }
    DWORD GetCurrentAlignment() const { return m_alignment; }
    DWORD GetPaneStyle() const { return m_paneStyle; }
    DWORD GetTabStyle() const { return m_tabStyle; }
    DWORD GetBarStyle() const { return m_barStyle; }

    // The caption strip: shown while the gripper is on.
    void EnableGripper(bool enable);
    bool HasGripper() const { return m_bGripper; }
    int GetCaptionHeight() const;  // 0 without a strip
    RECT GetCaptionRect() const;   // in window coordinates; empty without a strip

    void RemoveCaptionButtons();
    const std::vector<CaptionButton>& GetCaptionButtons() const { return m_buttons; }

    HICON GetSmallIcon() const { return m_smallIcon; }

    // Where the frame docked it, and its size across that side.
    bool IsDocked() const { return m_bDocked; }
    DockSide GetDockSide() const { return m_dockSide; }
    int GetDockedSize() const { return m_dockedSize; }
    // The floating tool window that holds the pane, or null while docked.
    FloatingFrame* GetFloatingFrame() const { return m_floating; }
    bool IsFloating() const { return m_floating != nullptr; }
    // The size it last had docked on a side of that orientation (at first
    // the initial rectangle's width or height).
    int LastSizeFor(DockSide side) const;
    void RememberDockedSize();

    // Lays out the pane's content; the kit calls it nowhere itself.
    virtual void AdjustLayout() {}

    int OnCreate(CREATESTRUCTW* cs);
    void OnSetFocus(HWND previous);
    void OnKillFocus(HWND next);
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetIcon(WPARAM wParam, LPARAM lParam);

protected:
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    friend class FrameWnd;
    friend class FloatingFrame;

    void RedrawCaption();
    bool HasFocusInside() const;
    RECT ButtonRect(size_t index) const;  // window coordinates
    void PaintCaption(HDC dc);

    DWORD m_paneStyle = 0;
    DWORD m_alignment = 0;
    DWORD m_enabledAlignment = 0;
    DWORD m_tabStyle = 0;
    DWORD m_barStyle = 0;
    bool m_bGripper = true;
    std::vector<CaptionButton> m_buttons;
    HICON m_smallIcon = nullptr;  // not owned
    HICON m_bigIcon = nullptr;    // not owned

    bool m_bDocked = false;
    DockSide m_dockSide = DockSide::kLeft;
    int m_dockedSize = 0;
    int m_initialWidth = 0;
    int m_initialHeight = 0;
    int m_lastWidth = 0;   // docked on the left or right
    int m_lastHeight = 0;  // docked at the top or bottom
    FloatingFrame* m_floating = nullptr;  // owned by its window
    DockSide m_restoreSide = DockSide::kLeft;
    int m_restoreOrder = 0;
};

}  // namespace kit
