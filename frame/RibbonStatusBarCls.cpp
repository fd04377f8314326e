#include "frame/RibbonStatusBarCls.h"

#include "res/resource.h"

FW_BEGIN_MESSAGE_MAP(CRibbonStatusBarCls, kit::RibbonStatusBar)
    FW_ON_WM_CONTEXTMENU()
    FW_ON_WM_CREATE()
    FW_ON_WM_SIZE()
FW_END_MESSAGE_MAP()

CRibbonStatusBarCls::CRibbonStatusBarCls() = default;
CRibbonStatusBarCls::~CRibbonStatusBarCls() = default;

int CRibbonStatusBarCls::OnCreate(CREATESTRUCTW* cs)
{
    if (kit::RibbonStatusBar::OnCreate(cs) == -1)
        return -1;
    const RECT empty = {};
    m_progress.Create(WS_CHILD | WS_VISIBLE, empty, this, IDW_PROGRESS);
    m_progress.SetGlass(true);
    return 0;
}

void CRibbonStatusBarCls::OnSize(UINT type, int cx, int cy)
{
    kit::RibbonStatusBar::OnSize(type, cx, cy);
    // 270 pixels stay free on the left for the pane, 250 on the right; a
    // narrow bar leaves the control empty rather than hiding it.
    if (m_progress.IsWindow())
        m_progress.MoveWindow(270, 3, cx - 250 - 270, 20 - 3, TRUE);
}
