/*
 * A view on the control view whose hosted grid is made by CreateGridControl.
 */
#include "kit/GridView.h"

#include <new>

namespace kit {

FW_IMPLEMENT_DYNAMIC(GridView, fw::ControlView)

FW_BEGIN_MESSAGE_MAP(GridView, fw::ControlView)
FW_END_MESSAGE_MAP()

GridView::GridView() = default;

GridView::~GridView() = default;

// Yields null rather than throwing when allocation fails.
GridCtrl* GridView::CreateGridControl() { return new (std::nothrow) GridCtrl; }

}  // namespace kit
