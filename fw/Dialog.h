// Modal dialogs from dialog templates. The dialog window is subclassed when
// it is initialised, so its messages go through the message map.
#pragma once

#include "fw/Wnd.h"

namespace fw {

class Dialog : public Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    explicit Dialog(UINT templateId, Wnd* parent = nullptr);

    // Runs the dialog; returns the EndDialog result, or -1 when the template
    // cannot be loaded.
    virtual INT_PTR DoModal();
    // Return TRUE to let the system set the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(INT_PTR result);

protected:
    UINT m_nIDTemplate;
    Wnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void HandleOK() { OnOK(); }
    void HandleCancel() { OnCancel(); }
};

}  // namespace fw
