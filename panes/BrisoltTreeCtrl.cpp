/*
 * Registers the tree's class record and passes left clicks straight to the base tree's own
 * handling.
 */
#include "panes/BrisoltTreeCtrl.h"

FW_IMPLEMENT_DYNAMIC(CBrisoltTreeCtrl, fw::TreeCtrl)

FW_BEGIN_MESSAGE_MAP(CBrisoltTreeCtrl, fw::TreeCtrl)
    FW_ON_WM_LBUTTONDOWN()
FW_END_MESSAGE_MAP()

void CBrisoltTreeCtrl::OnLButtonDown(UINT flags, POINT point)
{
    fw::TreeCtrl::OnLButtonDown(flags, point);
}
