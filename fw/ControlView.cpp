/*
 * Hosts one child control that fills the view. OnCreate builds it through the subclass's
 * CreateControl and CreateControlWindow, OnSize stretches it and OnSetFocus passes the focus to
 * it. OnDestroy destroys and deletes it before the base view's own teardown.
 */
#include "fw/ControlView.h"

namespace fw {

FW_IMPLEMENT_DYNAMIC(ControlView, View)

FW_BEGIN_MESSAGE_MAP(ControlView, View)
FW_ON_WM_CREATE()
FW_ON_WM_SIZE()
FW_ON_WM_SETFOCUS()
FW_ON_WM_ERASEBKGND()
FW_ON_WM_DESTROY()
FW_END_MESSAGE_MAP()

ControlView::ControlView() = default;

ControlView::~ControlView()
{
    delete m_pControl;
}

int ControlView::OnCreate(CREATESTRUCTW* cs)
{
    if (View::OnCreate(cs) == -1)
        return -1;
    m_pControl = CreateControl();
    if (!m_pControl)
        return -1;
    m_pControl->m_bAutoDelete = false;  // the view deletes it
    // A control that never becomes a window is deleted here and the pointer is cleared, so the
    // destructor does not delete it a second time; returning -1 fails the view's creation.
    if (!CreateControlWindow(m_pControl)) {
        delete m_pControl;
        m_pControl = nullptr;
        return -1;
    }
    return 0;
}

bool ControlView::CreateControlWindow(Wnd* control)
{
    const RECT empty = {0, 0, 0, 0};
    return control->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, empty, this, kControlId);
}

void ControlView::OnSize(UINT, int cx, int cy)
{
    Default();
    // The control keeps its place at the top left corner.
    if (m_pControl && m_pControl->GetSafeHwnd())
        m_pControl->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlView::OnSetFocus(HWND)
{
    if (m_pControl && m_pControl->GetSafeHwnd())
        m_pControl->SetFocus();
}

BOOL ControlView::OnEraseBkgnd(HDC)
{
    return TRUE;  // the control covers everything
}

void ControlView::OnDestroy()
{
    if (m_pControl) {
        m_pControl->DestroyWindow();
        delete m_pControl;
        // Cleared so that the destructor's delete then finds null.
        m_pControl = nullptr;
    }
    View::OnDestroy();
}

}  // namespace fw
