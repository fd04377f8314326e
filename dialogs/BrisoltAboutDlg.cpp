#include "dialogs/BrisoltAboutDlg.h"

#include "res/resource.h"

FW_BEGIN_MESSAGE_MAP(CBrisoltAboutDlg, fw::Dialog)
    FW_ON_BN_CLICKED(IDOK, &CBrisoltAboutDlg::OnBnClickedOk)
    FW_ON_MESSAGE(WM_NCHITTEST, &CBrisoltAboutDlg::OnNcHitTest)
FW_END_MESSAGE_MAP()

CBrisoltAboutDlg::CBrisoltAboutDlg(fw::Wnd* parent) : fw::Dialog(IDD_ABOUTBOX, parent) {}

void CBrisoltAboutDlg::OnBnClickedOk()
{
    // The dialog manager turns Enter into a click of the default button:
    // only a real click (mouse or space bar) closes the box.
    if (::GetKeyState(VK_RETURN) & 0x8000)
        return;
    OnOK();
}

LRESULT CBrisoltAboutDlg::OnNcHitTest(WPARAM, LPARAM)
{
    Default();
    return HTCAPTION;
}
