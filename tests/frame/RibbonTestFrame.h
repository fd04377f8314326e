// A main window for the ribbon's tests and figures: the kit frame holding the
// program's ribbon, filled by the program's set-up, with the six commands'
// handlers and Stop's update handler as the main window has them. It records
// every command that reaches it.
#pragma once

#include "support/GuiResources.h"

#include <windows.h>

#include <vector>

#include "frame/RibbonBarCls.h"
#include "kit/FrameWnd.h"
#include "kit/RibbonElements.h"
#include "kit/ToolBarImages.h"

class CRibbonTestFrame : public kit::FrameWnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Creates and shows the frame, client area about width x height.
    bool Create(int width, int height);
    // Sets the frame's outer width, keeping its height, and lets it settle.
    void SetWidth(int width);

    // What the message loop does when it goes idle: the frame and every
    // window in it bring their command states up to date.
    void IdleUpdate();

    CRibbonBarCls m_ribbonBar;
    kit::RibbonMainButton m_appButton;
    kit::ToolBarImages m_panelImages;

    std::vector<UINT> m_received;  // every WM_COMMAND id, as it arrives
    std::vector<UINT> m_handled;   // the ids whose handlers ran
    int m_contextMenus = 0;

    int OnCreate(CREATESTRUCTW* cs);
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOpen() { m_handled.push_back(313); }
    void OnStop() { m_handled.push_back(314); }
    void OnSave() { m_handled.push_back(315); }
    void OnLog() { m_handled.push_back(317); }
    void OnHelpFile() { m_handled.push_back(322); }
    void OnAbout() { m_handled.push_back(323); }
    void OnUpdateStop(fw::CmdUI* ui);
    void OnUpdateAlways(fw::CmdUI*) {}
    void OnContextMenu(HWND, POINT) { ++m_contextMenus; }
    LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
};

// Runs every message waiting for this thread.
void PumpMessages();
// Pumps for about ms milliseconds.
void PumpFor(DWORD ms);
// The process's live GDI objects (under Wine, where GetGuiResources answers
// 0, read from Wine's GDI handle table).

