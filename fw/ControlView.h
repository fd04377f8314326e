// A view whose whole client area is one child control that the view owns:
// made by a factory at creation (id 1), sized with the view, given the
// focus, destroyed and deleted with the view. The kit's grid view is one.
#pragma once

#include "fw/View.h"

namespace fw {

class ControlView : public View {
    FW_DECLARE_DYNAMIC(ControlView)
    FW_DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT kControlId = 1;

    ControlView();
    ~ControlView() override;

    Wnd* GetControl() const { return m_pControl; }

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(HWND old);
    BOOL OnEraseBkgnd(HDC dc);
    void OnDestroy();

protected:
    // A new control object, not yet a window; null refuses the view.
    virtual Wnd* CreateControl() = 0;
    // Makes the control's window: a visible child with an empty rectangle at
    // (0, 0) and id 1. The default lets the control's PreCreateWindow pick
    // its class.
    virtual bool CreateControlWindow(Wnd* control);

private:
    Wnd* m_pControl = nullptr;
};

}  // namespace fw
