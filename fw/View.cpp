/*
 * Ties a view window to its document. The view joins the document named in the creation context
 * when its window is created, and leaves that document when the object is destroyed. Painting is
 * handed to the overridable OnDraw, and commands the view does not handle go on to the document.
 */
#include "fw/View.h"

#include "fw/Document.h"
#include "fw/FrameWnd.h"

namespace fw {

FW_IMPLEMENT_DYNAMIC(View, Wnd)

FW_BEGIN_MESSAGE_MAP(View, Wnd)
FW_ON_WM_CREATE()
FW_ON_WM_DESTROY()
FW_ON_WM_PAINT()
FW_END_MESSAGE_MAP()

View::View() = default;

View::~View()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

bool View::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = RegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~static_cast<DWORD>(WS_BORDER);
    }
    return cs.lpszClass != nullptr;
}

void View::OnDraw(HDC)
{
}

void View::OnInitialUpdate()
{
}

bool View::OnCmdMsg(UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info)
{
    if (Wnd::OnCmdMsg(id, code, cmdUI, info))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, cmdUI, info);
}

int View::OnCreate(CREATESTRUCTW* cs)
{
    if (Wnd::OnCreate(cs) == -1)
        return -1;
    auto* context = static_cast<CreateContext*>(GetCreateContext());
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void View::OnDestroy()
{
    // The frame's active view is cleared first, so the frame keeps no pointer to a view whose
    // window is going away.
    if (FrameWnd* frame = GetParentFrame()) {
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr);
    }
    Default();
}

void View::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    OnDraw(dc);
    ::EndPaint(m_hWnd, &ps);
}

}  // namespace fw
