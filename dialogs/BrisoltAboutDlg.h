// The about box: a picture without a caption bar and one OK button; dragged
// by any point, deaf to Enter and Escape.
#pragma once

#include "fw/Dialog.h"

class CBrisoltAboutDlg : public fw::Dialog {
    FW_DECLARE_MESSAGE_MAP()
public:
    explicit CBrisoltAboutDlg(fw::Wnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnBnClickedOk();
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    void OnCancel() override {}
};
