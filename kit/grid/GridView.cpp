#include "kit/grid/GridView.h"

#include <new>

namespace kit {

FW_IMPLEMENT_DYNAMIC(GridView, fw::ControlView)

FW_BEGIN_MESSAGE_MAP(GridView, fw::ControlView)
FW_ON_MESSAGE(WM_MOVE, &GridView::OnMoveMessage)
FW_END_MESSAGE_MAP()

GridView::GridView() = default;

GridView::~GridView() = default;

LRESULT GridView::OnMoveMessage(WPARAM, LPARAM) {
    // A moved window takes its pixels along, and under Wine they are taken
    // even where a window above had already painted over them (a pane docked
    // back or widened over the view). The grid keeps its place in the view
    // and is not told, and its filter boxes would show those pixels: it and
    // every box paint again.
    if (GridCtrl* grid = GetGridCtrl()) {
        if (grid->GetSafeHwnd()) ::RedrawWindow(grid->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    return 0;
}

GridCtrl* GridView::CreateGridControl() { return new (std::nothrow) GridCtrl; }

}  // namespace kit
