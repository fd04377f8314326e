// The "Folder List" tree: the system's tree view with a class record of
// its own; a click only does what the tree does with it.
#pragma once

#include "fw/TreeCtrl.h"

class CBrisoltTreeCtrl : public fw::TreeCtrl {
    FW_DECLARE_DYNAMIC(CBrisoltTreeCtrl)
    FW_DECLARE_MESSAGE_MAP()
public:
    CBrisoltTreeCtrl() = default;
    ~CBrisoltTreeCtrl() override = default;

    void OnLButtonDown(UINT flags, POINT point);
};
