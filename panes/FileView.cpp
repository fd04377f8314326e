/*
 * Creates the folder tree inside the docking pane, gives it its image list and registers the pane
 * with the host frame. The tree is kept inset one pixel on each side, and a shadow-coloured frame
 * is painted in that gap. Focus given to the pane passes on to the tree.
 */
#include "panes/FileView.h"

#include <algorithm>

#include "fw/FrameWnd.h"
#include "fw/Module.h"
#include "panes/PaneHost.h"

FW_BEGIN_MESSAGE_MAP(CFileView, kit::DockingControlBar)
    FW_ON_WM_CREATE()
    FW_ON_WM_SIZE()
    FW_ON_WM_CONTEXTMENU()
    FW_ON_WM_PAINT()
    FW_ON_WM_SETFOCUS()
FW_END_MESSAGE_MAP()

CFileView::CFileView() = default;
CFileView::~CFileView() = default;

int CFileView::OnCreate(CREATESTRUCTW* cs)
{
    if (kit::DockingControlBar::OnCreate(cs) == -1) {
        return -1;
    }
    RECT empty = {0, 0, 0, 0};
    // The empty rectangle is replaced by AdjustLayout at the end of creation and on every resize.
    if (!m_wndFileView.Create(kTreeStyle, empty, this, kTreeId)) {
        return -1;
    }
    // A list or bitmap that cannot be made only leaves the item without its image.
    m_fileViewImages.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 0);
    if (HBITMAP bitmap = static_cast<HBITMAP>(
            ::LoadImageW(fw::InstanceHandle(), MAKEINTRESOURCEW(kTreeImagesId), IMAGE_BITMAP, 0, 0, 0))) {
        m_fileViewImages.Add(bitmap, RGB(255, 0, 255));
        ::DeleteObject(bitmap);  // the list keeps its own copy
    }
    m_wndFileView.SetImageList(m_fileViewImages.GetSafeHandle(), TVSIL_NORMAL);
    if (auto* host = dynamic_cast<IPaneHost*>(GetParentFrame())) {
        host->SetFileView(this);
    }
    AdjustLayout();
    return 0;
}

void CFileView::AdjustLayout()
{
    // Without a window there is no client area to measure.
    if (!m_hWnd) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    // Each side is inset by one pixel, so a 200 x 100 client gives a 198 x 98 tree at (1, 1). The
    // size is clamped at zero for a tiny pane.
    int width = std::max(0, static_cast<int>(client.right - client.left) - 2);
    int height = std::max(0, static_cast<int>(client.bottom - client.top) - 2);
    m_wndFileView.SetWindowPos(nullptr, client.left + 1, client.top + 1, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFileView::OnSize(UINT type, int cx, int cy)
{
    kit::DockingControlBar::OnSize(type, cx, cy);
    AdjustLayout();
}

void CFileView::OnContextMenu(HWND, POINT)
{
}

void CFileView::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT tree;
    m_wndFileView.GetWindowRect(&tree);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&tree), 2);
    ::InflateRect(&tree, 1, 1);
    // A flat frame: both edges in the 3-D shadow colour.
    COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    HBRUSH brush = ::CreateSolidBrush(shadow);
    ::FrameRect(dc, &tree, brush);
    ::DeleteObject(brush);
    ::EndPaint(m_hWnd, &ps);
}

void CFileView::OnSetFocus(HWND previous)
{
    kit::DockingControlBar::OnSetFocus(previous);
    m_wndFileView.SetFocus();
}
