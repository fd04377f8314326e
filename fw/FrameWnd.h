// The frame window: a top-level window with a menu, accelerators, an icon
// and a title from one resource id, holding a view as its client. Commands
// go to the active view (and its document), then the frame, then the
// application.
#pragma once

#include <string>

#include "fw/StdIds.h"
#include "fw/Wnd.h"

namespace fw {

class View;
class Document;
class DocTemplate;

// What the document template hands the frame for creating its view.
struct CreateContext {
    const RuntimeClass* m_pNewViewClass = nullptr;
    Document* m_pCurrentDoc = nullptr;
    DocTemplate* m_pNewDocTemplate = nullptr;
};

// Something inside a frame that sees the frame's keyboard messages before
// its accelerators do (the ribbon takes Alt with a letter to its menu).
class FrameKeyFilter {
public:
    virtual bool FilterFrameKey(const MSG& msg) = 0;

protected:
    ~FrameKeyFilter() = default;
};

class FrameWnd : public Wnd {
    FW_DECLARE_DYNAMIC(FrameWnd)
    FW_DECLARE_MESSAGE_MAP()
public:
    FrameWnd();
    ~FrameWnd() override;

    // Creates the frame from resource id: title (first field of the string),
    // menu, accelerator table and icon of that id.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | kFwsAddToTitle,
                           Wnd* parent = nullptr, CreateContext* context = nullptr);
    bool PreCreateWindow(CREATESTRUCTW& cs) override;
    // Creates the view that the context names (called during WM_CREATE).
    virtual BOOL OnCreateClient(CREATESTRUCTW* cs, CreateContext* context);
    Wnd* CreateView(CreateContext* context, UINT id = kIdwPaneFirst);

    View* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(View* view);
    Document* GetActiveDocument() const;
    // Lets the view and document know the frame is ready; shows the frame.
    void InitialUpdateFrame(Document* doc, BOOL makeVisible);

    // Lays out the client area: by default the view fills it.
    virtual void RecalcLayout(BOOL notify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    const std::wstring& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::wstring& title) { m_strTitle = title; }
    HACCEL GetAccelerators() const { return m_hAccelTable; }
    // At most one; null removes it.
    void SetKeyFilter(FrameKeyFilter* filter) { m_pKeyFilter = filter; }
    FrameKeyFilter* GetKeyFilter() const { return m_pKeyFilter; }

    bool OnCmdMsg(UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info) override;
    bool PreTranslateMessage(MSG* msg) override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(HWND old);
    void OnClose();
    void OnDestroy();
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);

protected:
    void PostNcDestroy() override;

    std::wstring m_strTitle;
    HACCEL m_hAccelTable = nullptr;
    HMENU m_hMenuDefault = nullptr;
    UINT m_nIDHelp = 0;

private:
    View* m_pViewActive = nullptr;
    FrameKeyFilter* m_pKeyFilter = nullptr;
};

}  // namespace fw
