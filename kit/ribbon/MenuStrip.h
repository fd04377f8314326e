// A frame's classic menu shown as a strip of items inside another window
// (the ribbon draws it beside its tabs). The strip draws the items and opens
// their pop-ups; while one is open, Left and Right or the pointer move to the
// neighbouring items as on a menu bar. The menu stays the frame's: its
// command-update handlers set the marks when a pop-up opens, and a chosen
// command reaches the frame as WM_COMMAND.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/ribbon/MenuStripLayout.h"
#include "kit/look/VisualManager.h"

namespace kit {

class MenuStrip {
public:
    using Layout = MenuStripLayout;

    // What ended a pop-up.
    struct Outcome {
        UINT command = 0;      // the chosen command, 0 for none
        bool escaped = false;  // Escape closed it: the keyboard stays on the strip
        int item = Layout::kNone;  // the item open last
    };

    MenuStrip() = default;
    MenuStrip(const MenuStrip&) = delete;
    MenuStrip& operator=(const MenuStrip&) = delete;

    // The menu shown (not owned; null for none). True when it changed.
    bool SetMenu(HMENU menu);
    HMENU GetMenu() const { return m_hMenu; }
    bool IsEmpty() const { return m_texts.empty(); }
    // The width of the folded strip's one button.
    int GetFoldedWidth() const { return m_foldedWidth + 2 * Layout::Metrics{}.itemPadding; }

    // Measures the items' texts in the font selected into dc.
    void Measure(HDC dc);
    // Places the items in area (client coordinates of the host window);
    // access keys in reserved stay with the host's own controls.
    void Arrange(const LayoutRect& area, const std::wstring& reserved);
    const Layout& GetLayout() const { return m_layout; }
    // The item whose access key this is (Layout::kFolded while folded), or kNone.
    int ItemForKey(wchar_t key) const;

    // Paints every item, its access key underlined.
    void Draw(HDC dc, int hot, int open, int focused) const;

    // Opens the item's pop-up under it and returns when the menu is closed.
    // host receives the menu's messages and passes them to OnHostMessage;
    // onOpen is told each item as it opens, so the host can paint it open.
    // byKeyboard selects the pop-up's first item.
    Outcome Track(HWND host, int item, bool byKeyboard, const std::function<void(int)>& onOpen);

    bool IsTracking() const { return m_pTracking != nullptr; }
    // Messages of the host window while a pop-up is open: the pop-ups'
    // command-update requests go on to frame. True when handled.
    bool OnHostMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Tracking;
    HMENU PopupOf(int item, HMENU* folded) const;
    static LRESULT CALLBACK FilterProc(int code, WPARAM wParam, LPARAM lParam);
    bool Filter(const MSG& msg);

    HMENU m_hMenu = nullptr;
    std::vector<MenuText> m_texts;
    std::vector<int> m_widths;
    int m_foldedWidth = 0;
    std::vector<wchar_t> m_keys;
    Layout m_layout;
    Tracking* m_pTracking = nullptr;
};

}  // namespace kit
