// The grid view: a view whose whole client area is a grid control that a
// factory makes, so that a program puts in a grid of its own class.
#pragma once

#include "fw/ControlView.h"
#include "kit/grid/GridCtrl.h"

namespace kit {

class GridView : public fw::ControlView {
    FW_DECLARE_DYNAMIC(GridView)
    FW_DECLARE_MESSAGE_MAP()
public:
    GridView();
    ~GridView() override;

    // The grid, or null before the view's window is created and after it is destroyed.
    GridCtrl* GetGridCtrl() const { return static_cast<GridCtrl*>(GetControl()); }

    LRESULT OnMoveMessage(WPARAM wParam, LPARAM lParam);

protected:
    // A new grid object, not yet a window; the view owns it. Null refuses the view.
    virtual GridCtrl* CreateGridControl();

    fw::Wnd* CreateControl() override { return CreateGridControl(); }
};

}  // namespace kit
