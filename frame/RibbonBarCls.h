// The main window's ribbon bar: the kit's ribbon, taking over the window's
// caption, and showing no context menu.
#pragma once

#include "kit/ribbon/RibbonBar.h"

class CRibbonBarCls : public kit::RibbonBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    CRibbonBarCls();
    ~CRibbonBarCls() override;

    void OnContextMenu(HWND wnd, POINT point);
};
