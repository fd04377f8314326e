// Help, the about box and the close road.
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "app/RunState.h"
#include "dialogs/BrisoltAboutDlg.h"
#include "frame/MainFrame.h"
#include "frame/ProductPaths.h"
#include "fw/Prompts.h"
#include "fw/Utf.h"
#include "fw/WinApp.h"
#include "nk2/NK2Reader.h"

namespace {

constexpr wchar_t kCaption[] = L"Nestorel";
constexpr wchar_t kHelpMissing[] = L"Nestorel help file not found, please re-install the software. ";
constexpr wchar_t kCloseBusy[] = L"Please stop the running process to close the application.";
constexpr wchar_t kCloseQuestion[] = L"Do you want to close the application?";
constexpr int kExitCode = 16;

std::wstring ExecutablePath()
{
    // Long enough for any path Windows can give; a MAX_PATH buffer would cut
    // a deep folder and look for the help file in the wrong place.
    std::vector<wchar_t> buffer(32768);
    const DWORD length = ::GetModuleFileNameW(::GetModuleHandleW(nullptr), buffer.data(),
                                              static_cast<DWORD>(buffer.size()));
    return std::wstring(buffer.data(), length);
}

}  // namespace

void CMainFrame::OnHelpFile()
{
    const std::u16string help = HelpFilePathFor(fw::FromWide(ExecutablePath()));
    if (::_waccess(fw::AsWide(help), 0) != 0) {
        fw::Prompts::MessageBox(m_hWnd, kHelpMissing, kCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    ::ShellExecuteW(m_hWnd, L"open", fw::AsWide(help), nullptr, nullptr, SW_SHOW);
}

void CMainFrame::OnAbout()
{
    CBrisoltAboutDlg dialog(nullptr);
    dialog.DoModal();
}

void CMainFrame::OnClose()
{
    // A stopped scan's worker may still be leaving its loops: it counts as
    // running until it has returned, so the reader is never pulled from it.
    if (CRunState::Current().IsBusy() || IsScanRunning() || m_bSaving) {
        fw::Prompts::MessageBox(m_hWnd, kCloseBusy, kCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (fw::Prompts::MessageBox(m_hWnd, kCloseQuestion, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_pReader) {
        delete m_pReader;
        m_pReader = nullptr;
    }
    LogLineNow(L"Application has been closed.");
    std::wstring site;
    if (const fw::WinApp* app = fw::WinApp::Current())
        site = app->GetProfileString(L"Settings", L"ProductSite", L"");
    const std::u16string url = ProductPageUrl(fw::FromWide(site));
    ::ShellExecuteW(nullptr, L"open", fw::AsWide(url), nullptr, nullptr, SW_SHOWNORMAL);
    ::PostQuitMessage(kExitCode);
}
