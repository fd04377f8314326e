#include "dialogs/BrisoltAboutDlg.h"

#include "fw/Module.h"
#include "res/resource.h"

FW_BEGIN_MESSAGE_MAP(CBrisoltAboutDlg, fw::Dialog)
    FW_ON_BN_CLICKED(IDOK, &CBrisoltAboutDlg::OnBnClickedOk)
    FW_ON_MESSAGE(WM_NCHITTEST, &CBrisoltAboutDlg::OnNcHitTest)
    FW_ON_WM_CLOSE()
FW_END_MESSAGE_MAP()

CBrisoltAboutDlg::CBrisoltAboutDlg(fw::Wnd* parent) : fw::Dialog(IDD_ABOUTBOX, parent) {}

BOOL CBrisoltAboutDlg::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // The picture loads its bitmap anew with every box and never frees it:
    // hand it one bitmap kept for the process and free the one it made.
    static const HBITMAP picture = static_cast<HBITMAP>(
        ::LoadImageW(fw::InstanceHandle(), MAKEINTRESOURCEW(IDB_ABOUT), IMAGE_BITMAP, 0, 0, 0));
    HWND control = ::FindWindowExW(m_hWnd, nullptr, L"Static", nullptr);
    if (control && picture) {
        auto loaded = reinterpret_cast<HGDIOBJ>(
            ::SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
        if (loaded && loaded != picture)
            ::DeleteObject(loaded);
    }
    return TRUE;
}

void CBrisoltAboutDlg::OnBnClickedOk()
{
    // The dialog manager turns Enter into a click of the default button:
    // only a real click (mouse or space bar) closes the box.
    if (::GetKeyState(VK_RETURN) & 0x8000)
        return;
    OnOK();
}

void CBrisoltAboutDlg::OnClose()
{
    // The dialog manager would turn the close request into the cancel
    // command, which Escape also sends and which does nothing here.
    EndDialog(IDCANCEL);
}

LRESULT CBrisoltAboutDlg::OnNcHitTest(WPARAM, LPARAM)
{
    Default();
    return HTCAPTION;
}
