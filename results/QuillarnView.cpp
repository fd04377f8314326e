#include "results/QuillarnView.h"

#include <new>

#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnDoc.h"

#include "fw/FrameWnd.h"
#include "results/ViewHost.h"

FW_IMPLEMENT_DYNCREATE(CQuillarnView, kit::GridView)

FW_BEGIN_MESSAGE_MAP(CQuillarnView, kit::GridView)
FW_ON_WM_CREATE()
FW_ON_WM_SIZE()
FW_END_MESSAGE_MAP()

CQuillarnView::CQuillarnView() = default;

CQuillarnView::~CQuillarnView() = default;

CQuillarnDoc* CQuillarnView::GetDocument() const
{
    return dynamic_cast<CQuillarnDoc*>(m_pDocument);
}

bool CQuillarnView::PreCreateWindow(CREATESTRUCTW& cs)
{
    return kit::GridView::PreCreateWindow(cs);
}

void CQuillarnView::OnDraw(HDC)
{
    // The grid covers the whole client area: nothing of the document to draw.
    CQuillarnDoc* doc = GetDocument();
    (void)doc;
}

kit::GridCtrl* CQuillarnView::CreateGridControl()
{
    // The base owns the grid from here on.
    return new (std::nothrow) CBrisoltGridCtrl;
}

int CQuillarnView::OnCreate(CREATESTRUCTW* cs)
{
    if (kit::GridView::OnCreate(cs) == -1)
        return -1;
    // The main window reaches the grid through the view it is given here.
    if (auto* host = dynamic_cast<IViewHost*>(GetParentFrame()))
        host->SetView(this);
    return 0;
}

void CQuillarnView::OnSize(UINT type, int cx, int cy)
{
    kit::GridView::OnSize(type, cx, cy);
}
