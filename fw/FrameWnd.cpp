/*
 * Frame window that takes its title, menu, accelerators and icon from one resource id, creates its
 * view during WM_CREATE from the CreateContext, and keeps that view sized to the client area. It
 * tracks one active view, whose document prefixes the title and is asked to save before the frame
 * closes. Commands are routed to the view, then the frame's map, then the application. Keys pass
 * the key filter, then the accelerators. Destroying the main window's frame posts the quit
 * message.
 */
#include "fw/FrameWnd.h"

#include "fw/Document.h"
#include "fw/MenuCmdUI.h"
#include "fw/Module.h"
#include "fw/View.h"
#include "fw/WinApp.h"

namespace fw {

FW_IMPLEMENT_DYNAMIC(FrameWnd, Wnd)

FW_BEGIN_MESSAGE_MAP(FrameWnd, Wnd)
FW_ON_WM_CREATE()
FW_ON_WM_SIZE()
FW_ON_WM_SETFOCUS()
FW_ON_WM_CLOSE()
FW_ON_WM_DESTROY()
FW_ON_MESSAGE(WM_INITMENUPOPUP, &FrameWnd::OnInitMenuPopup)
FW_END_MESSAGE_MAP()

FrameWnd* Wnd::GetParentFrame() const
{
    // Walks upward from the immediate parent, past windows whose object is not a FrameWnd, to the
    // nearest frame; with none, returns null.
    for (HWND hwnd = ::GetParent(m_hWnd); hwnd; hwnd = ::GetParent(hwnd)) {
        if (auto* frame = dynamic_cast<FrameWnd*>(FromHandle(hwnd)))
            return frame;
    }
    return nullptr;
}

FrameWnd::FrameWnd() = default;

FrameWnd::~FrameWnd() = default;

BOOL FrameWnd::LoadFrame(UINT resourceId, DWORD style, Wnd* parent, CreateContext* context)
{
    m_nIDHelp = resourceId;
    HINSTANCE instance = InstanceHandle();
    m_strTitle = StringField(LoadStringResource(resourceId), 0);
    m_hMenuDefault = ::LoadMenuW(instance, MAKEINTRESOURCEW(resourceId));
    m_hAccelTable = ::LoadAcceleratorsW(instance, MAKEINTRESOURCEW(resourceId));
    HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(resourceId));
    const wchar_t* className =
        RegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), icon);
    HMENU menu = m_hMenuDefault;
    if (!CreateEx(0, className, m_strTitle.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, parent ? parent->GetSafeHwnd() : nullptr, menu, context)) {
        // The window never took the menu: it is ours to free. (The object
        // may be gone: a frame that nobody keeps deletes itself.)
        if (menu && ::IsMenu(menu))
            ::DestroyMenu(menu);
        return FALSE;
    }
    // The title is set only now, because OnUpdateFrameTitle does nothing before the window exists.
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

bool FrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    // A class given by the caller is kept; only a missing one gets the default class, with double
    // clicks and a button-face background.
    if (!cs.lpszClass)
        cs.lpszClass = RegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return cs.lpszClass != nullptr;
}

int FrameWnd::OnCreate(CREATESTRUCTW* cs)
{
    if (Wnd::OnCreate(cs) == -1)
        return -1;
    auto* context = static_cast<CreateContext*>(GetCreateContext());
    // A failed view creation returns -1, which refuses WM_CREATE and so fails the frame's
    // creation.
    if (!OnCreateClient(cs, context))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL FrameWnd::OnCreateClient(CREATESTRUCTW*, CreateContext* context)
{
    if (context && context->m_pNewViewClass)
        return CreateView(context) != nullptr;
    // With no view class named, the frame is created without a client view.
    return TRUE;
}

Wnd* FrameWnd::CreateView(CreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass)
        return nullptr;
    CmdTarget* object = context->m_pNewViewClass->CreateObject();
    Wnd* view = dynamic_cast<Wnd*>(object);
    if (!view) {
        // The created object is not a window, so nothing else holds it.
        delete object;
        return nullptr;
    }
    view->m_bAutoDelete = true;  // the frame's window owns it from now on
    RECT empty = {0, 0, 0, 0};
    // Created with a zero rectangle; RecalcLayout during OnCreate or OnSize gives it its real
    // size.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, empty, this, id, context))
        return nullptr;  // deleted by its PostNcDestroy
    // Only the first view created becomes active. A window that is not a View leaves the active
    // view null.
    if (!m_pViewActive)
        m_pViewActive = dynamic_cast<View*>(view);
    return view;
}

void FrameWnd::SetActiveView(View* view)
{
    m_pViewActive = view;
}

Document* FrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void FrameWnd::InitialUpdateFrame(Document* doc, BOOL makeVisible)
{
    if (!m_pViewActive) {
        // A view made elsewhere with the first pane id is adopted when none is active yet.
        if (auto* view = dynamic_cast<View*>(FromHandle(GetDlgItem(kIdwPaneFirst))))
            m_pViewActive = view;
    }
    if (doc)
        doc->UpdateFrameCounts();
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    if (makeVisible && !IsWindowVisible())
        ShowWindow(SW_SHOW);
}

void FrameWnd::RecalcLayout(BOOL)
{
    // Only the child with the first pane id is laid out, and it fills the client rectangle: an 800
    // by 600 client gives a view at 0,0, 800 wide and 600 high.
    HWND view = GetDlgItem(kIdwPaneFirst);
    if (!view)
        return;
    RECT rc;
    GetClientRect(&rc);
    ::SetWindowPos(view, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void FrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if (!m_hWnd)
        return;
    Document* doc = GetActiveDocument();
    std::wstring title = m_strTitle;
    // The document title is prefixed only when asked, under kFwsAddToTitle, and when it is not
    // empty: "Notes" with "Editor" gives "Notes - Editor".
    if (addToTitle && (GetStyle() & kFwsAddToTitle) && doc && !doc->GetTitle().empty())
        title = doc->GetTitle() + L" - " + m_strTitle;
    // The text is set only when it differs.
    if (GetWindowText() != title)
        SetWindowText(title);
}

bool FrameWnd::OnCmdMsg(UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info)
{
    // The active view first (it passes the command on to its document),
    // then the frame's own map, then the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, cmdUI, info))
        return true;
    if (Wnd::OnCmdMsg(id, code, cmdUI, info))
        return true;
    WinApp* app = WinApp::Current();
    return app && app->OnCmdMsg(id, code, cmdUI, info);
}

bool FrameWnd::PreTranslateMessage(MSG* msg)
{
    // A key that the filter claims never reaches the accelerators.
    if (m_pKeyFilter && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_pKeyFilter->FilterFrameKey(*msg))
        return true;
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_hAccelTable)
        return ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, msg) != 0;
    return false;
}

void FrameWnd::OnSize(UINT type, int, int)
{
    // A minimized frame is not laid out.
    Default();
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void FrameWnd::OnSetFocus(HWND old)
{
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        m_pViewActive->SetFocus();
    else
        Wnd::OnSetFocus(old);
}

void FrameWnd::OnClose()
{
    Document* doc = GetActiveDocument();
    // If SaveModified refuses, the frame stays open.
    if (doc && !doc->SaveModified())
        return;
    DestroyWindow();
}

void FrameWnd::OnDestroy()
{
    // The active view is dropped first, so GetActiveDocument and command routing no longer reach a
    // view that is being destroyed.
    m_pViewActive = nullptr;
    Default();
}

LRESULT FrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    Default();
    // The window menu keeps the system's own states.
    if (HIWORD(lParam) == 0)
        MenuCmdUI::UpdateMenu(reinterpret_cast<HMENU>(wParam), this);
    return 0;
}

void FrameWnd::PostNcDestroy()
{
    // The main window gone: the program ends.
    WinApp* app = WinApp::Current();
    if (app && app->m_pMainWnd == this) {
        // Cleared before the base PostNcDestroy runs, since that may delete this frame.
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    Wnd::PostNcDestroy();
}

}  // namespace fw
