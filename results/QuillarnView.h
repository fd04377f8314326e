// The main window's client: the kit's grid view holding the result grid.
#pragma once

#include "kit/grid/GridView.h"

class CQuillarnDoc;

class CQuillarnView : public kit::GridView {
    FW_DECLARE_DYNCREATE(CQuillarnView)
    FW_DECLARE_MESSAGE_MAP()
public:
    CQuillarnView();
    ~CQuillarnView() override;

    CQuillarnDoc* GetDocument() const;

    bool PreCreateWindow(CREATESTRUCTW& cs) override;
    void OnDraw(HDC dc) override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);

protected:
    kit::GridCtrl* CreateGridControl() override;
};
