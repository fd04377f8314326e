// The view: a child window of the frame that shows its document, and the
// next stop of the command route before the document.
#pragma once

#include "fw/Wnd.h"

namespace fw {

class Document;

class View : public Wnd {
    FW_DECLARE_DYNAMIC(View)
    FW_DECLARE_MESSAGE_MAP()
public:
    View();
    ~View() override;

    Document* GetDocument() const { return m_pDocument; }

    // Registers the view's window class when none is given; a border asked
    // for becomes a client edge.
    bool PreCreateWindow(CREATESTRUCTW& cs) override;
    virtual void OnDraw(HDC dc);
    virtual void OnInitialUpdate();

    // The view's own map, then its document's.
    bool OnCmdMsg(UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info) override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnDestroy();
    void OnPaint();

protected:
    Document* m_pDocument = nullptr;

    friend class Document;
};

}  // namespace fw
