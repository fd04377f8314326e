// The status bar at the bottom of the kit frame: text panes in a main group
// from the left and an extended group from the right. Child controls (a
// progress bar) are placed by the bar's owner in its sizing handler.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/frame/ControlBar.h"

namespace kit {

// One text pane of the status bar. A static pane never shows a hot or
// pressed state.
class RibbonStatusBarPane {
public:
    RibbonStatusBarPane(UINT id, const std::wstring& text, bool isStatic = false);

    UINT GetID() const { return m_id; }
    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text) { m_text = text; }
    const std::wstring& GetLabel() const { return m_label; }
    bool IsStatic() const { return m_bStatic; }
    bool IsVisible() const { return m_bVisible; }
    const RECT& GetRect() const { return m_rect; }

private:
    friend class RibbonStatusBar;
    UINT m_id;
    std::wstring m_text;
    std::wstring m_label;
    bool m_bStatic;
    bool m_bVisible = true;
    RECT m_rect = {};
};

class RibbonStatusBar : public ControlBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    RibbonStatusBar();
    ~RibbonStatusBar() override;

    bool Create(fw::Wnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | 0x8000, UINT id = 0xE801);

    // Takes ownership of the pane (made with new); the label names it for the user.
    void AddElement(RibbonStatusBarPane* pane, const std::wstring& label, bool visible = true);
    void AddExtendedElement(RibbonStatusBarPane* pane, const std::wstring& label, bool visible = true);
    int GetCount() const { return static_cast<int>(m_main.size()); }
    int GetExCount() const { return static_cast<int>(m_extended.size()); }
    RibbonStatusBarPane* GetElement(int index) const;
    RibbonStatusBarPane* GetExElement(int index) const;
    RibbonStatusBarPane* FindByID(UINT id) const;
    // Sets a pane's text and repaints it.
    void SetPaneText(UINT id, const std::wstring& text);

    int CalcHeight(int width) override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);

private:
    void LayoutElements();
    int TextWidth(HDC dc, const std::wstring& text) const;

    std::vector<std::unique_ptr<RibbonStatusBarPane>> m_main;
    std::vector<std::unique_ptr<RibbonStatusBarPane>> m_extended;
};

}  // namespace kit
