// What the docking part needs of the window its panes dock in: the frame
// implements it, so that panes, their floating windows and the pane drag
// reach the frame without the docking part depending on it.
#pragma once

#include <windows.h>

#include "kit/docking/DockLayout.h"

namespace kit {

class DockingControlBar;

class DockSite {
public:
    // The dock site that holds this window (itself, or a parent), or null.
    static DockSite* FromChild(HWND hwnd);

    virtual HWND GetSiteWindow() const = 0;
    virtual DWORD GetEnabledAlignment() const = 0;
    virtual bool DockPaneAt(DockingControlBar* pane, DockSide side, int order, int size) = 0;
    virtual bool FloatPane(DockingControlBar* pane, const RECT& screen) = 0;
    virtual bool DockPaneBack(DockingControlBar* pane) = 0;
    virtual void RemovePane(DockingControlBar* pane) = 0;
    virtual int GetPaneCount() const = 0;
    virtual DockingControlBar* GetPane(int index) const = 0;
    virtual void RecalcLayout(BOOL notify = TRUE) = 0;
    virtual DockLayout::State GetDockState() const = 0;
    virtual LayoutRect GetDockAreaOnScreen() const = 0;
    virtual LayoutRect ClientToScreen(const LayoutRect& r) const = 0;
    virtual void PressPaneCaption(DockingControlBar* pane, POINT screen) = 0;

protected:
    DockSite() = default;
    ~DockSite() = default;
};

}  // namespace kit
