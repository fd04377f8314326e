// The drop-down of a folded ribbon panel: the panel at its full size in a
// popup under the folded button. It holds the mouse while open; a click on a
// button runs it and closes the popup, a click anywhere else only closes it.
#pragma once

#include <windows.h>

#include "fw/Wnd.h"
#include "kit/look/BackBuffer.h"
#include "kit/ribbon/RibbonLayout.h"

namespace kit {

class RibbonBar;

class RibbonPanelPopup : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Deletes itself when its window goes.
    RibbonPanelPopup(RibbonBar* bar, int panel);

    // Creates and shows the popup with its top-left corner at the screen
    // point (moved to stay on the monitor), owned by owner.
    bool Open(HWND owner, POINT screen);
    void Close();

    int GetPanel() const { return m_panel; }
    // A button's place in the popup's client area.
    RECT GetButtonRect(int index) const;
    int GetFocusButton() const { return m_focus; }
    // Keyboard, passed on by the bar, which keeps the focus.
    void MoveFocus(int step);
    void RunFocus();
    // A button's state changed.
    void InvalidateButton(int index);

    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    void OnMouseMove(UINT flags, POINT pt);
    void OnLButtonDown(UINT flags, POINT pt);
    void OnLButtonUp(UINT flags, POINT pt);
    void OnRButtonDown(UINT flags, POINT pt);
    void OnCaptureChanged(HWND capture);

protected:
    void PostNcDestroy() override;

private:
    int ButtonAt(POINT pt) const;
    bool IsButtonEnabled(int index) const;
    void Run(int index);

    RibbonBar* m_bar;
    int m_panel;
    RibbonLayout::PanelBox m_box;
    int m_hot = -1;
    int m_pressed = -1;
    int m_focus = -1;
    bool m_bClosing = false;
    BackBuffer m_buffer;
};

}  // namespace kit
