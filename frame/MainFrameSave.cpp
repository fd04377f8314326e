// The Save command's writing in the main window: the progress in the status
// bar, the wait cursor, and the window answering its messages between cards.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <climits>

#include "app/RunState.h"
#include "frame/ExportFolder.h"
#include "frame/MainFrame.h"
#include "fw/Utf.h"
#include "fw/WinApp.h"
#include "nk2/EntryExport.h"
#include "nk2/NK2Reader.h"

namespace {

// While Save writes, the window handles its waiting messages this often, for
// at most the budget each time.
constexpr DWORD kPumpGapMs = 50;
constexpr DWORD kPumpBudgetMs = 20;
// Command states (Stop) follow at the first pump and every so many after.
constexpr unsigned kCommandUpdateEvery = 10;

std::wstring DocumentsFolder()
{
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path)
        folder = path;
    ::CoTaskMemFree(path);
    return folder;
}

}  // namespace

std::wstring CMainFrame::SaveDialogFolder() const
{
    return m_strSaveFolder.empty() ? DocumentsFolder() : m_strSaveFolder;
}

std::u16string CMainFrame::SaveEntries(const std::wstring& tablePath, BusyCommand& command)
{
    static const std::vector<NK2ROW> noRows;
    const std::vector<NK2ROW>& rows = m_pReader ? m_pReader->m_rows : noRows;
    CExportFolder folder;
    CEntryExport save(rows, fw::FromWide(tablePath), folder);

    m_dwLastSavePump = ::GetTickCount();
    m_nSavePumps = 0;
    command.ShowSaving();
    const std::u16string closing = RunSave(*this, save);
    command.End();
    return closing;
}

void CMainFrame::ShowProgress(std::size_t done, std::size_t total)
{
    kit::ProgressCtrl& bar = m_statusBar.m_progress;
    if (done == 0)
        bar.SetRange32(0, static_cast<int>(total < INT_MAX ? total : INT_MAX));
    bar.SetPos(static_cast<int>(done < INT_MAX ? done : INT_MAX));
}

bool CMainFrame::KeepGoing()
{
    if (::GetTickCount() - m_dwLastSavePump >= kPumpGapMs) {
        fw::WinApp* app = fw::WinApp::Current();
        const bool updateCommands = m_nSavePumps++ % kCommandUpdateEvery == 0;
        const bool quit = app && !app->PumpWaiting(kPumpBudgetMs, updateCommands);
        m_dwLastSavePump = ::GetTickCount();
        if (quit)
            return false;
    }
    // A confirmed Stop clears the flag: the saving ends at the next card.
    return CRunState::Current().IsBusy() != 0;
}

BOOL CMainFrame::OnSetCursor(HWND wnd, UINT hitTest, UINT message)
{
    if (m_bSaving) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return kit::FrameWnd::OnSetCursor(wnd, hitTest, message);
}
