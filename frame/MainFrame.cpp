/*
 * Builds the main window and carries text and work from other threads onto its own thread. The
 * constructor reads the saved look id. OnCreate then shows the splash, applies that look, builds
 * the ribbon, status bar, docking panes and caption bar, caches the tree, log list and grid
 * pointers, and starts watching the busy flag. Caption and log text travel through
 * m_strCaptionText and m_strLogLine: the caller writes the field and then sends the message whose
 * handler reads it, so the send must follow the write. RunOnUiThread sends a function's address
 * and waits, rethrowing on the calling thread whatever the work threw.
 */
#include "frame/MainFrame.h"

#include <exception>

#include "app/Messages.h"
#include "app/RunState.h"
#include "dialogs/SplashScreenEx.h"
#include "frame/RibbonSetup.h"
#include "frame/ScanHostLink.h"
#include "kit/docking/DockingMode.h"
#include "kit/look/VisualManager.h"
#include "fw/Module.h"
#include "fw/StdIds.h"
#include "fw/WinApp.h"
#include "kit/workspace/Workspace.h"
#include "nk2/NK2Reader.h"
#include "panes/BrisoltListCtrl.h"
#include "panes/BrisoltTreeCtrl.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnView.h"

FW_IMPLEMENT_DYNCREATE(CMainFrame, kit::FrameWnd)

FW_BEGIN_MESSAGE_MAP(CMainFrame, kit::FrameWnd)
    FW_ON_WM_CREATE()
    FW_ON_COMMAND_RANGE(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, &CMainFrame::OnApplicationLook)
    FW_ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, &CMainFrame::OnUpdateApplicationLook)
    FW_ON_COMMAND(ID_VIEW_CAPTIONBAR, &CMainFrame::OnViewCaptionBar)
    FW_ON_UPDATE_COMMAND_UI(ID_VIEW_CAPTIONBAR, &CMainFrame::OnUpdateViewCaptionBar)
    FW_ON_COMMAND(ID_CMD_OPEN, &CMainFrame::OnOpen)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_OPEN, &CMainFrame::OnUpdateOpen)
    FW_ON_COMMAND(ID_CMD_STOP, &CMainFrame::OnStop)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_STOP, &CMainFrame::OnUpdateStop)
    FW_ON_COMMAND(ID_CMD_SAVE, &CMainFrame::OnSave)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_SAVE, &CMainFrame::OnUpdateSave)
    FW_ON_COMMAND(ID_CMD_LOG, &CMainFrame::OnLog)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_LOG, &CMainFrame::OnUpdateLog)
    FW_ON_COMMAND(ID_CMD_HELP, &CMainFrame::OnHelpFile)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_HELP, &CMainFrame::OnUpdateHelpFile)
    FW_ON_COMMAND(ID_CMD_ABOUT, &CMainFrame::OnAbout)
    FW_ON_UPDATE_COMMAND_UI(ID_CMD_ABOUT, &CMainFrame::OnUpdateAbout)
    FW_ON_MESSAGE(UWM_PROGRESS_RANGE, &CMainFrame::OnProgressRange)
    FW_ON_MESSAGE(UWM_PROGRESS_POS, &CMainFrame::OnProgressPos)
    FW_ON_MESSAGE(UWM_CAPTION_TEXT, &CMainFrame::OnCaptionText)
    FW_ON_MESSAGE(UWM_LOG_LINE, &CMainFrame::OnLogLine)
    FW_ON_MESSAGE(UWM_RUN_ON_UI_THREAD, &CMainFrame::OnRunOnUiThread)
    FW_ON_MESSAGE(UWM_BUSY_CHANGED, &CMainFrame::OnBusyChanged)
    FW_ON_WM_CONTEXTMENU()
    FW_ON_WM_CLOSE()
    FW_ON_WM_DESTROY()
    FW_ON_WM_TIMER()
    FW_ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, &CMainFrame::OnUpdateFileCommand)
    FW_ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, &CMainFrame::OnUpdateFileCommand)
    FW_ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, &CMainFrame::OnUpdateFileCommand)
    FW_ON_WM_SETCURSOR()
FW_END_MESSAGE_MAP()

namespace {

constexpr wchar_t kLookEntry[] = L"ApplicationLook";
constexpr int kDefaultLook = ID_VIEW_APPLOOK_OFF_2007_BLUE;

// Called on the thread that changed the flag (the scan worker's too).
void PostBusyChanged(void* window)
{
    ::PostMessageW(static_cast<HWND>(window), UWM_BUSY_CHANGED, 0, 0);
}

}  // namespace

CMainFrame::CMainFrame()
{
    CRunState& run = CRunState::Current();
    // Falls back to kDefaultLook when the workspace has no ApplicationLook entry; the id is only
    // applied later, in OnCreate.
    run.m_nApplicationLook = static_cast<UINT>(kit::Workspace().GetInt(kLookEntry, kDefaultLook));
    m_pFileView = nullptr;
    m_pOutputWnd = nullptr;
    m_pView = nullptr;
    m_pLogList = nullptr;
    // The flag starts clear; nothing posts UWM_BUSY_CHANGED yet, since m_busyWatch is started only
    // in OnCreate.
    run.SetBusy(0);
    m_pTreeCtrl = nullptr;
    m_pGridCtrl = nullptr;
    // The pane pointers stay null until the panes register through SetFileView, SetOutputWnd and
    // SetView, and the getters below return null until then.
    m_pReader = nullptr;
}

CMainFrame::~CMainFrame()
{
    // The close road deletes the reader; a window torn down otherwise (a
    // failed start, a test) must not leak it or its open file. A worker still
    // running takes it along.
    if (m_hScanThread) {
        // A zero timeout only polls. A worker still running takes the reader through
        // DetachScanWorker, which nulls m_pReader, so the delete below is then of null.
        if (::WaitForSingleObject(m_hScanThread, 0) != WAIT_OBJECT_0)
            DetachScanWorker();
        ::CloseHandle(m_hScanThread);
    }
    delete m_pReader;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCTW& cs)
{
    // The title is the product name alone, whatever document is open.
    cs.style &= ~static_cast<LONG>(fw::kFwsAddToTitle);
    return kit::FrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCTW* cs)
{
    if (kit::FrameWnd::OnCreate(cs) == -1)
        return -1;

    // The splash deletes itself with its window; nobody keeps it.
    auto* splash = new CSplashScreenEx;
    splash->Create(this, nullptr, 2000,
                   SPLASH_FADE_IN | SPLASH_FADE_OUT | SPLASH_DROP_SHADOW | SPLASH_CENTER_SCREEN);
    splash->SetSplashBitmap(IDB_SPLASH, 255, 0, 255);
    splash->ShowSplash();

    // Applies the id read in the constructor; OnApplicationLook also writes it back to the
    // workspace.
    OnApplicationLook(CRunState::Current().m_nApplicationLook);

    m_ribbonBar.Create(this, 0x50002800, IDW_RIBBON_BAR);
    InitializeRibbon();

    if (!m_statusBar.Create(this, 0x50008200, IDW_STATUS_BAR))
        return -1;
    std::wstring productName = fw::LoadStringResource(IDS_STATUS_PANE);
    m_statusBar.AddElement(new kit::RibbonStatusBarPane(IDW_STATUS_PANE, productName, true), productName, true);

    // After the look: applying a look resets the docking mode.
    kit::DockingMode::Set(kit::kDockSmart, 0);
    EnableDocking(kit::kAlignTop | kit::kAlignRight | kit::kAlignBottom);
    EnableDocking(kit::kAlignLeft);

    // Returning -1 fails the window's creation; the destructor still runs and frees any reader.
    if (!CreateDockingWindows())
        return -1;
    if (!CreateCaptionBar())
        return -1;

    // If the panes have not registered by now, these caches stay null and the log and grid updates
    // are skipped.
    m_pTreeCtrl = GetTreeCtrl();
    m_pLogList = GetLogList();
    if (m_pView)
        m_pGridCtrl = static_cast<CBrisoltGridCtrl*>(m_pView->GetGridCtrl());
    // Hidden until BusyCommand shows it for Save or Open.
    m_statusBar.m_progress.ShowWindow(SW_HIDE);
    // From here on, each change of the busy flag, on any thread, posts UWM_BUSY_CHANGED to this
    // window.
    m_busyWatch.Start(CRunState::Current(), &PostBusyChanged, m_hWnd);
    // The first states follow the flag too, before any loop has gone idle.
    PostBusyChanged(m_hWnd);
    return 0;
}

void CMainFrame::InitializeRibbon()
{
    ::InitializeRibbon(m_ribbonBar, m_appButton, m_panelImages);
}

BOOL CMainFrame::CreateDockingWindows()
{
    const RECT fileRect = {0, 0, 200, 200};
    if (!m_fileView.Create(L"Folder List", this, fileRect, true, IDW_FOLDER_LIST, 0x50C01400, kit::kPaneTabsOutlook,
                           kit::kBarCanClose))
        return FALSE;
    m_fileView.RemoveCaptionButtons();
    m_fileView.EnableDocking(kit::kAlignLeft);
    DockPane(&m_fileView);

    const RECT outputRect = {0, 0, 100, 100};
    if (!m_outputWnd.Create(L" ", this, outputRect, true, IDW_LOG_PANE, 0x52008208, kit::kPaneTabsOutlook,
                            kit::kBarCanClose))
        return FALSE;
    m_outputWnd.RemoveCaptionButtons();
    m_outputWnd.EnableDocking(kit::kAlignAny);
    DockPane(&m_outputWnd);
    m_outputWnd.EnableGripper(false);

    // Picks the high-colour or plain log-pane icon at the small-icon system size.
    SetDockingWindowIcons(CRunState::Current().m_bHighColorIcons);
    return TRUE;
}

void CMainFrame::SetDockingWindowIcons(BOOL highColorIcons)
{
    const int cx = ::GetSystemMetrics(SM_CXSMICON);
    const int cy = ::GetSystemMetrics(SM_CYSMICON);
    HICON icon = static_cast<HICON>(::LoadImageW(fw::InstanceHandle(),
                                                 MAKEINTRESOURCEW(highColorIcons ? IDI_LOG_PANE_HC : IDI_LOG_PANE),
                                                 IMAGE_ICON, cx, cy, 0));
    m_outputWnd.SetIcon(icon, FALSE);
}

BOOL CMainFrame::CreateCaptionBar()
{
    if (!m_captionBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, this, ID_VIEW_CAPTIONBAR, -1, false))
        return FALSE;
    m_captionBar.SetFlatBorder(true);
    ShowPane(&m_captionBar, true, false, true);
    m_captionBar.SetFont(kit::VisualManager::Instance().GetFont(kit::Font::kBold), TRUE);
    m_strCaptionText = L"Nestorel";
    // SendMessage runs OnCaptionText before returning, so the text is in the bar before the layout
    // is recalculated.
    SendMessage(UWM_CAPTION_TEXT, 0, 0);
    RecalcLayout(TRUE);
    m_captionBar.UpdateWindow();
    // OnViewCaptionBar only ever shows the bar, so the caption command never hides it.
    OnViewCaptionBar();
    return TRUE;
}

void CMainFrame::OnViewCaptionBar()
{
    m_captionBar.ShowWindow(SW_SHOW);
    RecalcLayout(TRUE);
}

CBrisoltListCtrl* CMainFrame::GetLogList() const
{
    // Null until the output pane has registered through SetOutputWnd.
    return m_pOutputWnd ? m_pOutputWnd->GetListCtrl() : nullptr;
}

CBrisoltTreeCtrl* CMainFrame::GetTreeCtrl() const
{
    return m_pFileView ? m_pFileView->GetTreeCtrl() : nullptr;
}

LRESULT CMainFrame::OnProgressRange(WPARAM wParam, LPARAM lParam)
{
    // Both bounds whole: a scan of more than 65,535 rows sends its count.
    m_statusBar.m_progress.SetRange32(static_cast<int>(static_cast<std::int32_t>(wParam)),
                                      static_cast<int>(static_cast<std::int32_t>(lParam)));
    m_statusBar.m_progress.SetPos(0);
    return 1;
}

LRESULT CMainFrame::OnProgressPos(WPARAM wParam, LPARAM)
{
    // Zero or negative positions are ignored; only OnProgressRange puts the bar back to 0.
    const int position = static_cast<int>(static_cast<std::int32_t>(wParam));
    if (position > 0)
        m_statusBar.m_progress.SetPos(position);
    return 1;
}

LRESULT CMainFrame::OnCaptionText(WPARAM, LPARAM)
{
    m_captionBar.SetText(m_strCaptionText, kit::BarTextAlign::kLeft);
    return 1;
}

LRESULT CMainFrame::OnLogLine(WPARAM, LPARAM)
{
    // Appends at the end, at index GetItemCount(), reading m_strLogLine as it stands when the
    // message is handled.
    if (m_pLogList)
        m_pLogList->InsertItem(m_pLogList->GetItemCount(), m_strLogLine.c_str());
    return 1;
}

LRESULT CMainFrame::OnRunOnUiThread(WPARAM, LPARAM lParam)
{
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 1;
}

LRESULT CMainFrame::OnBusyChanged(WPARAM, LPARAM)
{
    // The flag is read now, not carried: a later change has its own message.
    fw::WinApp::UpdateCommandStates(m_hWnd);
    return 1;
}

void CMainFrame::RunOnUiThread(const std::function<void()>& work)
{
    // Already on the window's thread: the work runs directly, and anything it throws reaches the
    // caller without the guard.
    if (::GetWindowThreadProcessId(m_hWnd, nullptr) == ::GetCurrentThreadId()) {
        work();
        return;
    }
    // A failure on the user-interface thread belongs to the worker that asked:
    // the window procedure would swallow it.
    std::exception_ptr failure;
    // Captures failure and work by reference; both outlive the call because SendMessageW returns
    // only after the handler has run.
    const std::function<void()> guarded = [&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    ::SendMessageW(m_hWnd, UWM_RUN_ON_UI_THREAD, 0, reinterpret_cast<LPARAM>(&guarded));
    // If the send never reaches the handler, guarded does not run, failure stays empty, and the
    // call returns without error.
    if (failure)
        std::rethrow_exception(failure);
}

void CMainFrame::LogLineNow(const std::wstring& line)
{
    // Worker threads reach this only through RunOnUiThread, so the field is written and read on
    // the window's thread.
    m_strLogLine = line;
    SendMessage(UWM_LOG_LINE, 0, 0);
}
