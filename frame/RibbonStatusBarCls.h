// The main window's status bar: the product name at its left and the scan's
// progress bar in the middle.
#pragma once

#include "kit/controls/ProgressCtrl.h"
#include "kit/frame/RibbonStatusBar.h"

class CRibbonStatusBarCls : public kit::RibbonStatusBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    CRibbonStatusBarCls();
    ~CRibbonStatusBarCls() override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(HWND, POINT) {}

    kit::ProgressCtrl m_progress;
};


