// The small tool window that holds a pane while it floats: the pane's caption
// as its title, the pane filling its client area. Dragging it by its caption
// shows the docking guides (the frame's pane drag); a double-click on the
// caption docks the pane back where it was. Deletes itself when destroyed.
#pragma once

#include <windows.h>

#include "fw/Wnd.h"

namespace kit {

class DockingControlBar;
class DockSite;

class FloatingFrame : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    FloatingFrame(DockSite* frame, DockingControlBar* pane) : m_frame(frame), m_pane(pane) { m_bAutoDelete = true; }

    // Creates the window at the screen rectangle (its outer size), hidden.
    bool Create(const RECT& screen);
    DockingControlBar* GetPane() const { return m_pane; }
    // Forgets the pane before it leaves (docked again, or destroyed).
    void ReleasePane() { m_pane = nullptr; }
    // Moves (or cuts) the window into the work area of its display.
    void KeepInWorkArea();

    void PostNcDestroy() override;
    void OnSize(UINT type, int cx, int cy);
    void OnClose();
    LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);

private:
    DockSite* m_frame;
    DockingControlBar* m_pane;
};

}  // namespace kit
