/*
 * Creates the log list inside the docking pane with one wide column and the stock GUI font,
 * registers the pane with the host frame, and keeps the list filling the pane.
 */
#include "panes/OutputWnd.h"

#include "fw/FrameWnd.h"
#include "panes/PaneHost.h"

FW_BEGIN_MESSAGE_MAP(COutputWnd, kit::DockingControlBar)
    FW_ON_WM_CREATE()
    FW_ON_WM_SIZE()
    FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

COutputWnd::COutputWnd() = default;
COutputWnd::~COutputWnd() = default;

int COutputWnd::OnCreate(CREATESTRUCTW* cs)
{
    if (kit::DockingControlBar::OnCreate(cs) == -1) {
        return -1;
    }
    m_font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    RECT empty = {0, 0, 0, 0};
    if (!m_wndOutputList.Create(kListStyle, empty, this, kListId)) {
        return -1;
    }
    // The header is hidden, so the column's title never shows.
    m_wndOutputList.InsertColumn(0, L"rtrt", LVCFMT_LEFT, kColumnWidth);
    if (m_font) {
        // TRUE redraws the list with the new font at once.
        m_wndOutputList.SetFont(m_font, TRUE);
    }
    if (auto* host = dynamic_cast<IPaneHost*>(GetParentFrame())) {
        host->SetOutputWnd(this);
    }
    return 0;
}

void COutputWnd::OnSize(UINT type, int cx, int cy)
{
    kit::DockingControlBar::OnSize(type, cx, cy);
    // The list is moved only once it exists; after a resize, both the list and the pane are
    // repainted in full.
    if (m_wndOutputList.m_hWnd) {
        m_wndOutputList.MoveWindow(0, 0, cx, cy, TRUE);
        m_wndOutputList.Invalidate(TRUE);
        Invalidate(TRUE);
    }
}

void COutputWnd::OnContextMenu(HWND, POINT)
{
}
