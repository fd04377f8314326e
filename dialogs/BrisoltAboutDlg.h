// The about box: a picture without a caption bar and one OK button; dragged
// by any point, deaf to Enter and Escape, closed by OK or a close request.
#pragma once

#include "fw/Dialog.h"

class CBrisoltAboutDlg : public fw::Dialog {
    FW_DECLARE_MESSAGE_MAP()
public:
    explicit CBrisoltAboutDlg(fw::Wnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnBnClickedOk();
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    // Escape arrives as the cancel command: it does nothing.
    void OnCancel() override {}
    // Alt+F4 and every other close request end the box.
    void OnClose();
};
