// The main window's side of a scan: Open, Stop, the progress timer, and what
// the scan worker asks of the window.
#include <io.h>

#include "app/Messages.h"
#include "app/RunState.h"
#include "frame/MainFrame.h"
#include "frame/ProgressSteps.h"
#include "frame/ScanHostLink.h"
#include "frame/ScanWorker.h"
#include "fw/FileDialog.h"
#include "fw/Prompts.h"
#include "fw/Thread.h"
#include "fw/Utf.h"
#include "nk2/NK2Reader.h"
#include "panes/BrisoltTreeCtrl.h"
#include "results/BrisoltGridCtrl.h"

namespace {

constexpr wchar_t kCaption[] = L"Nestorel";
constexpr wchar_t kBusyText[] = L"Please stop the running process to continue the next process.";
constexpr wchar_t kNotValidText[] = L"Selected NK2 file is not valid.";
constexpr wchar_t kStopQuestion[] = L"Are you sure to stop the running process?";
constexpr wchar_t kNotStartedText[] = L"Scanning could not be started for selected file.";

std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

}  // namespace

bool CMainFrame::IsScanRunning() const
{
    return m_hScanThread && ::WaitForSingleObject(m_hScanThread, 0) == WAIT_TIMEOUT;
}

void CMainFrame::OnOpen()
{
    try {
        OpenCommand();
    } catch (...) {
        ReportFailure(kNotStartedText);
    }
}

void CMainFrame::OpenCommand()
{
    // A stopped scan still counts until its worker has returned.
    if (CRunState::Current().IsBusy() == 1 || IsScanRunning() || m_bSaving) {
        fw::Prompts::MessageBox(m_hWnd, kBusyText, kCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    fw::FileDialog dialog(true, L"nk2", L"*.nk2", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"NK2 File(s) (*.nk2)|*.nk2||",
                          nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    const std::wstring path = dialog.GetPathName();
    if (::_waccess(path.c_str(), 0) != 0) {
        fw::Prompts::MessageBox(m_hWnd, kNotValidText, kCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (m_hScanThread) {
        ::CloseHandle(m_hScanThread);
        m_hScanThread = nullptr;
    }

    BusyCommand command(*this);
    if (m_pGridCtrl) {
        m_pGridCtrl->RemoveAll();
        m_pGridCtrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    if (m_pTreeCtrl) {
        m_pTreeCtrl->DeleteAllItems();
        m_pTreeCtrl->InsertItem(path.c_str(), 0, 0, TVI_ROOT, TVI_LAST);
    }
    m_strFilePath = path;
    m_strCaptionText = path;
    SendMessage(UWM_CAPTION_TEXT, 0, 0);
    LogLineNow(L"Please wait while " + path + L" file is scanning....");
    command.ShowScanProgress();
    // The worker holds the link, not the window: it may outlive the window.
    m_scanLink = std::make_shared<CScanHostLink>(static_cast<IScanHost&>(*this));
    auto* param = new std::shared_ptr<CScanHostLink>(m_scanLink);
    m_hScanThread = fw::BeginThread(&CMainFrame::ScanWorkerProc, param);
    if (!m_hScanThread) {
        delete param;
        m_scanLink.reset();
        ScanNotStarted(command);
        return;
    }
    command.HandOverToWorker();
}

void CMainFrame::ScanNotStarted(BusyCommand& command)
{
    command.End();
    // The grid shows no row of the last file: Save must not write them under
    // the new file's name.
    delete m_pReader;
    m_pReader = nullptr;
    ::OutputDebugStringA("Nestorel: the scan worker could not be started\n");
    ReportFailure(kNotStartedText);
}

void CMainFrame::OnStop()
{
    CRunState& run = CRunState::Current();
    if (run.IsBusy() != 1)
        return;
    // The answer concerns the busy state asked about: a Yes found after it
    // has ended never stops a later scan or command.
    const CRunState::BusyClaim asked = run.LatestClaim();
    if (fw::Prompts::MessageBox(m_hWnd, kStopQuestion, kCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES)
        run.ReleaseBusy(asked);
}

void CMainFrame::OnUpdateStop(fw::CmdUI* ui)
{
    ui->Enable(CRunState::Current().IsBusy() != 0);
}

void CMainFrame::OnUpdateFileCommand(fw::CmdUI* ui)
{
    // While busy the main window is reachable during a dialog only through
    // Log's ownerless one; a file dialog must not nest inside it.
    ui->Enable(CRunState::Current().IsBusy() == 0 && !m_bSaving);
}

void CMainFrame::OnDestroy()
{
    StopScanForDestruction(m_destroyWaitMs);
    kit::FrameWnd::OnDestroy();
}

void CMainFrame::StopScanForDestruction(DWORD timeoutMs)
{
    m_bDestroying = true;
    if (!m_hScanThread)
        return;
    CRunState::Current().SetBusy(0);
    // The worker may be waiting in a send to this thread: answer sends while
    // waiting, nothing else.
    const DWORD start = ::GetTickCount();
    bool ended = false;
    for (;;) {
        const DWORD spent = ::GetTickCount() - start;
        if (spent >= timeoutMs)
            break;
        const DWORD result =
            ::MsgWaitForMultipleObjects(1, &m_hScanThread, FALSE, timeoutMs - spent, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) {
            ended = true;
            break;
        }
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (!ended)
        DetachScanWorker();
    ::CloseHandle(m_hScanThread);
    m_hScanThread = nullptr;
}

void CMainFrame::DetachScanWorker()
{
    if (!m_scanLink)
        return;
    ::OutputDebugStringA("Nestorel: the scan worker did not end with the main window\n");
    m_scanLink->Detach();
    // A call begun before the detach may wait in a send to this thread; each
    // such call is short once answered.
    while (m_scanLink->InHostCall()) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    m_scanLink->AdoptReader(m_pReader);
    m_pReader = nullptr;
    m_scanLink.reset();
}

void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id == IDT_PROGRESS) {
        kit::ProgressCtrl& bar = m_statusBar.m_progress;
        const int position = bar.GetPos();
        switch (ProgressTickFor(position, bar.GetRangeHigh())) {
        case ProgressTick::Restart:
            bar.SetRange(0, kProgressScale);
            bar.SetPos(0);
            break;
        case ProgressTick::Step:
            bar.SetPos(position + 1);
            break;
        case ProgressTick::None:
            break;
        }
    }
    kit::FrameWnd::OnTimer(id);
}

UINT CMainFrame::ScanWorkerProc(void* param)
{
    std::shared_ptr<CScanHostLink> link;
    {
        std::unique_ptr<std::shared_ptr<CScanHostLink>> owned(static_cast<std::shared_ptr<CScanHostLink>*>(param));
        link = *owned;
    }
    return RunScan(*link);
}

std::u16string CMainFrame::ChosenPath()
{
    return fw::FromWide(m_strFilePath);
}

void CMainFrame::ReplaceReader(CNK2Reader* reader)
{
    // Only the worker touches the reader while it runs.
    delete m_pReader;
    m_pReader = reader;
}

void CMainFrame::LogLine(const std::u16string& line)
{
    const std::wstring text = Wide(line);
    RunOnUiThread([&] { LogLineNow(text); });
}

void CMainFrame::ShowCaption(const std::u16string& text)
{
    const std::wstring caption = Wide(text);
    RunOnUiThread([&] {
        m_strCaptionText = caption;
        SendMessage(UWM_CAPTION_TEXT, 0, 0);
    });
}

void CMainFrame::StopProgressTimer()
{
    RunOnUiThread([&] { KillTimer(IDT_PROGRESS); });
}

void CMainFrame::AddGridRow(const ColumnTexts& texts)
{
    // Straight from the worker: the grid keeps the row whole until its own
    // thread takes it in a layout pass, which repaints; no message per row.
    if (!m_pGridCtrl)
        return;
    kit::GridRow* row = m_pGridCtrl->CreateRow(m_pGridCtrl->GetColumnCount());
    for (int k = 0; k < kColumnCount && k < row->GetItemCount(); ++k)
        if (texts[k])
            row->GetItem(k)->SetValue(*texts[k], TRUE);
    m_pGridCtrl->AddRow(row, TRUE);
}

int CMainFrame::GridRowCount()
{
    return m_pGridCtrl ? m_pGridCtrl->GetRowCount() : 0;
}

void CMainFrame::ShowNotice(const std::u16string& text)
{
    // Shown by the user-interface thread: among that thread's other boxes it
    // keeps the main window disabled under them and opens as the active one.
    const std::wstring notice = Wide(text);
    RunOnUiThread([&] {
        if (!m_bDestroying)
            fw::Prompts::MessageBox(m_hWnd, notice, kCaption, MB_OK | MB_ICONINFORMATION);
    });
}

void CMainFrame::HideProgress()
{
    RunOnUiThread([&] {
        m_statusBar.m_progress.ShowWindow(SW_HIDE);
        if (m_pGridCtrl)
            m_pGridCtrl->UpdateWindow();
    });
}
