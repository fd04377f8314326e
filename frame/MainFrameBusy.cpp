// What a command of the main window sets while it runs, and how it comes back
// on every way out, a failure included.
#include "app/Messages.h"
#include "frame/MainFrame.h"
#include "frame/ProgressSteps.h"
#include "fw/Prompts.h"

CMainFrame::BusyCommand::BusyCommand(CMainFrame& frame)
    : m_frame(frame), m_claim(CRunState::Current().ClaimBusy())
{
}

void CMainFrame::BusyCommand::ShowSaving()
{
    m_saving = true;
    m_frame.m_bSaving = true;
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    m_bar = true;
    m_frame.m_statusBar.m_progress.ShowWindow(SW_SHOW);
}

void CMainFrame::BusyCommand::ShowScanProgress()
{
    kit::ProgressCtrl& bar = m_frame.m_statusBar.m_progress;
    m_bar = true;
    bar.ShowWindow(SW_SHOW);
    bar.SetPos(0);
    bar.SetRange32(0, kProgressScale);
    m_timer = true;
    m_frame.SetTimer(IDT_PROGRESS, kProgressTimerPeriodMs);
}

void CMainFrame::BusyCommand::End() noexcept
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_timer)
        m_frame.KillTimer(IDT_PROGRESS);
    if (m_bar)
        m_frame.m_statusBar.m_progress.ShowWindow(SW_HIDE);
    if (m_saving) {
        m_frame.m_bSaving = false;
        // The pointer takes the shape of what lies under it again.
        POINT point;
        if (::GetCursorPos(&point))
            ::SetCursorPos(point.x, point.y);
    }
    try {
        CRunState::Current().ReleaseBusy(m_claim);
    } catch (...) {
        // Only the claim's lock can fail; the flag itself still goes.
        CRunState::Current().SetBusy(0);
    }
}

void CMainFrame::ReportFailure(const wchar_t* text) noexcept
{
    try {
        LogLineNow(text);
    } catch (...) {
    }
    try {
        fw::Prompts::MessageBox(m_hWnd, text, L"Nestorel", MB_OK | MB_ICONINFORMATION);
    } catch (...) {
    }
}
