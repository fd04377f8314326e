// The log list: the kit's list control without a context menu.
#pragma once

#include "kit/controls/ListCtrl.h"

class CBrisoltListCtrl : public kit::ListCtrl {
    FW_DECLARE_MESSAGE_MAP()
public:
    CBrisoltListCtrl() = default;
    ~CBrisoltListCtrl() override = default;

    void OnContextMenu(HWND hwnd, POINT point);
};
