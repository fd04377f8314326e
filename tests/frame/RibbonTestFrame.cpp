/*
 * A test frame that builds the ribbon the way the program's main window does and records what
 * reaches it. Create makes and shows the window, and OnCreate runs during that call, so the bar
 * and the program's set-up exist before Create returns. OnCommand logs each command id before the
 * base class routes it through the message map to one of the six handlers, which log it a second
 * time into m_handled. IdleUpdate stands in for the idle pass of a message loop that the tests do
 * not run, and PumpMessages and PumpFor drain the queue between steps.
 */
#include "RibbonTestFrame.h"

#include <winternl.h>

#include "app/RunState.h"
#include "frame/RibbonSetup.h"
#include "fw/StdIds.h"
#include "res/resource.h"

// Each of the six commands has a handler; Stop has its own update handler and the other five share
// one that does nothing.
FW_BEGIN_MESSAGE_MAP(CRibbonTestFrame, kit::FrameWnd)
    FW_ON_WM_CREATE()
    FW_ON_COMMAND(ID_CMD_OPEN, &CRibbonTestFrame::OnOpen)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_OPEN, &CRibbonTestFrame::OnUpdateAlways)
    FW_ON_COMMAND(ID_CMD_STOP, &CRibbonTestFrame::OnStop)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_STOP, &CRibbonTestFrame::OnUpdateStop)
    FW_ON_COMMAND(ID_CMD_SAVE, &CRibbonTestFrame::OnSave)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_SAVE, &CRibbonTestFrame::OnUpdateAlways)
    FW_ON_COMMAND(ID_CMD_LOG, &CRibbonTestFrame::OnLog)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_LOG, &CRibbonTestFrame::OnUpdateAlways)
    FW_ON_COMMAND(ID_CMD_HELP, &CRibbonTestFrame::OnHelpFile)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_HELP, &CRibbonTestFrame::OnUpdateAlways)
    FW_ON_COMMAND(ID_CMD_ABOUT, &CRibbonTestFrame::OnAbout)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_ABOUT, &CRibbonTestFrame::OnUpdateAlways)
    FW_ON_WM_CONTEXTMENU()
    FW_ON_MESSAGE(WM_GETMINMAXINFO, &CRibbonTestFrame::OnGetMinMaxInfo)
FW_END_MESSAGE_MAP()

bool CRibbonTestFrame::Create(int width, int height)
{
    // WM_CREATE, and so OnCreate, runs inside this call, so a failure there makes it return false.
    if (!CreateEx(0, nullptr, L"Nestorel", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30, width, height, nullptr,
                  nullptr))
        return false;
    ShowWindow(SW_SHOW);
    UpdateWindow();
    ::SetForegroundWindow(m_hWnd);
    // Layout and first paint are queued messages, so they are drained before the caller inspects
    // the window.
    PumpMessages();
    return true;
}

int CRibbonTestFrame::OnCreate(CREATESTRUCTW* cs)
{
    if (kit::FrameWnd::OnCreate(cs) == -1) return -1;
    // As the main window does: the bar with style 0x50002800 and id 59398,
    // then the set-up.
    m_ribbonBar.Create(this, 0x50002800, 0xE806);
    // The bar must exist before the set-up can fill it with categories, panels and the application
    // button.
    InitializeRibbon(m_ribbonBar, m_appButton, m_panelImages);
    return 0;
}

void CRibbonTestFrame::SetWidth(int width)
{
    RECT r;
    GetWindowRect(&r);
    // Only the width changes; the current outer height is passed back unchanged.
    SetWindowPos(nullptr, 0, 0, width, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
}

namespace {

// Returning TRUE keeps the enumeration going, so every window under the frame is reached, not only
// the first.
BOOL CALLBACK IdleUpdateChild(HWND child, LPARAM)
{
    ::SendMessageW(child, fw::WM_IDLEUPDATECMDUI, TRUE, 0);
    return TRUE;
}

}  // namespace

// The frame is updated first, then each descendant, since EnumChildWindows also visits children of
// children.
void CRibbonTestFrame::IdleUpdate()
{
    ::SendMessageW(m_hWnd, fw::WM_IDLEUPDATECMDUI, TRUE, 0);
    ::EnumChildWindows(m_hWnd, &IdleUpdateChild, 0);
}

bool CRibbonTestFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    m_received.push_back(LOWORD(wParam));
    return kit::FrameWnd::OnCommand(wParam, lParam);
}

void CRibbonTestFrame::OnUpdateStop(fw::CmdUI* ui)
{
    // Stop is enabled only while the shared run state reports busy; the input tests set it to 0
    // first, so Stop starts disabled.
    ui->Enable(CRunState::Current().IsBusy() != 0);
}

// Lets the tests make the window narrower than the system would.
LRESULT CRibbonTestFrame::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    // Default fills in the system's limits first; only the minimum tracking size is then lowered
    // to 40 by 40.
    Default();
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize.x = 40;
    info->ptMinTrackSize.y = 40;
    return 0;
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void PumpFor(DWORD ms)
{
    const DWORD start = ::GetTickCount();
    // Runs at least once even for 0 ms, and the unsigned difference stays correct when the tick
    // count wraps.
    do {
        PumpMessages();
        ::Sleep(5);
    } while (::GetTickCount() - start < ms);
}

