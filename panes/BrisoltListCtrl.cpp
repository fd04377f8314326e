/*
 * Maps the context-menu message to a handler that does nothing.
 */
#include "panes/BrisoltListCtrl.h"

FW_BEGIN_MESSAGE_MAP(CBrisoltListCtrl, kit::ListCtrl)
    FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

void CBrisoltListCtrl::OnContextMenu(HWND, POINT)
{
}
