// The log pane: a docking pane whose one list holds the application's log,
// one line per event, appended at the end.
#pragma once

#include "kit/docking/DockingControlBar.h"
#include "panes/BrisoltListCtrl.h"

class COutputWnd : public kit::DockingControlBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT kListId = 332;
    static constexpr DWORD kListStyle = 0x50304005;  // child, visible, both scroll bars, no header,
                                                     // single selection, report view
    static constexpr int kColumnWidth = 1500;

    COutputWnd();
    ~COutputWnd() override;

    CBrisoltListCtrl* GetListCtrl() { return &m_wndOutputList; }

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(HWND hwnd, POINT point);

private:
    HFONT m_font = nullptr;  // a stock font: never deleted
    CBrisoltListCtrl m_wndOutputList;
};
