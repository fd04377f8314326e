#include "frame/RibbonBarCls.h"

FW_BEGIN_MESSAGE_MAP(CRibbonBarCls, kit::RibbonBar)
    FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

CRibbonBarCls::CRibbonBarCls() : kit::RibbonBar(TRUE) {}

CRibbonBarCls::~CRibbonBarCls() = default;

// Handled and ignored: the request must not pass on to the frame.
void CRibbonBarCls::OnContextMenu(HWND, POINT) {}
