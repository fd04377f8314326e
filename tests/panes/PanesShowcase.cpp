// The test frame as a user would see it in the middle of a scan, shown for
// a number of seconds (default 5) so that a screenshot can be taken.
#include <windows.h>

#include <cwchar>
#include <string>

#include "TestFrame.h"

static void CALLBACK Quit(HWND, UINT, UINT_PTR, DWORD)
{
    ::PostQuitMessage(0);
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR args, int)
{
    int seconds = args && *args ? std::wcstol(args, nullptr, 10) : 5;
    panes_test::TestFrame frame;
    if (!frame.Build(1024, 700)) {
        return 1;
    }
    const std::wstring path = L"C:\\Users\\ann\\AppData\\Roaming\\Microsoft\\Outlook\\Outlook.NK2";
    frame.m_fileView.GetTreeCtrl()->InsertItem(path.c_str(), 0, 0);
    CBrisoltListCtrl* log = frame.m_outputWnd.GetListCtrl();
    for (const std::wstring& line : {L"Please wait while " + path + L" file is scanning....",
                                     std::wstring(L"Reading Entries from File"),
                                     std::wstring(L"Showing Data in List Control")}) {
        log->InsertItem(log->GetItemCount(), line.c_str());
    }
    frame.m_captionBar.SetText(path, kit::BarTextAlign::kLeft);
    frame.m_statusBar.m_progress.SetRange(0, 1000);
    frame.m_statusBar.m_progress.SetPos(420);
    frame.m_fileView.SetFocus();  // shows the caption of the pane that has the focus
    ::SetTimer(frame, 1, static_cast<UINT>(seconds) * 1000, &Quit);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    frame.DestroyWindow();
    return 0;
}
