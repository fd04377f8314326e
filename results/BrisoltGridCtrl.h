// The result grid: one row per recovered cache entry in eight fixed columns,
// sorted by a header click, filtered by the boxes below the header, read-only,
// one whole row selected at a time.
#pragma once

#include "kit/grid/GridCtrl.h"

class CBrisoltGridCtrl : public kit::GridCtrl {
    FW_DECLARE_DYNAMIC(CBrisoltGridCtrl)
    FW_DECLARE_MESSAGE_MAP()
public:
    CBrisoltGridCtrl();
    ~CBrisoltGridCtrl() override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnLButtonDown(UINT flags, POINT point);
    void OnRButtonDown(UINT flags, POINT point);

private:
    void SelectRowUnder(POINT point);
};
