/*
 * Runs the application object. WinMainEntry fetches the WinApp constructed last, calls
 * InitInstance and then Run. Run pumps messages through PreTranslateMessage, and whenever the
 * queue empties after a message that counts as new, it calls OnIdle, which sends
 * WM_IDLEUPDATECMDUI to the main window and all its children. The profile wrappers forward to the
 * Profile that SetRegistryKey sets up, and ExitInstance writes back the preview page count that
 * LoadStdProfileSettings read. New and Open use the first document template only.
 */
#include "fw/WinApp.h"

#include <shellapi.h>

#include "fw/DocTemplate.h"
#include "fw/FileDialog.h"
#include "fw/Module.h"
#include "fw/PathParts.h"
#include "fw/StdIds.h"
#include "fw/Wnd.h"

namespace fw {

namespace {

// Holds the WinApp constructed last. Each constructor pushes itself here, and its destructor
// restores the previous one only while it is still on top.
WinApp* g_current = nullptr;

constexpr wchar_t kSettingsSection[] = L"Settings";
constexpr wchar_t kPreviewPagesEntry[] = L"PreviewPages";

std::wstring ExecutableBaseName()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return StemOf(FileNameOf(path));
}

// Messages that say nothing new happened: no reason to update commands again.
bool IsIdleMessage(const MSG& msg, POINT& lastMouse, UINT& lastMouseMessage)
{
    if (msg.message == WM_PAINT || msg.message == 0x0118 /* system timer (caret) */)
        return false;
    // A mouse move of the same kind to the same point as the last one does not count as new. For
    // example, a second WM_MOUSEMOVE at (100,50) right after the first leaves idle off.
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        if (msg.message == lastMouseMessage && msg.pt.x == lastMouse.x && msg.pt.y == lastMouse.y)
            return false;
        lastMouse = msg.pt;
        lastMouseMessage = msg.message;
    }
    return true;
}

// The system's dialog class: message boxes, the file dialogs, ours.
bool IsDialogWindow(HWND hwnd)
{
    return ::GetClassLongPtrW(hwnd, GCW_ATOM) == 32770;
}

BOOL CALLBACK SendIdleUpdate(HWND child, LPARAM)
{
    ::SendMessageW(child, WM_IDLEUPDATECMDUI, TRUE, 0);
    return TRUE;
}

}  // namespace

FW_BEGIN_MESSAGE_MAP(WinApp, CmdTarget)
FW_ON_COMMAND(ID_APP_EXIT, &WinApp::OnAppExit)
FW_ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &WinApp::OnUpdateRecentFileMenu)
FW_END_MESSAGE_MAP()

WinApp::WinApp(const wchar_t* appName) : m_pPrevious(g_current)
{
    // Registering here is what lets WinMainEntry find a global application object through
    // Current().
    g_current = this;
    m_hInstance = InstanceHandle();
    if (appName)
        m_strAppName = appName;
    else
        m_strAppName = LoadStringResource(kIdsAppTitle);
    if (m_strAppName.empty())
        m_strAppName = ExecutableBaseName();
}

WinApp::~WinApp()
{
    if (g_current == this)
        g_current = m_pPrevious;
}

WinApp* WinApp::Current()
{
    return g_current;
}

BOOL WinApp::InitInstance()
{
    return TRUE;
}

int WinApp::ExitInstance()
{
    // The count is written only when LoadStdProfileSettings ran and a nonzero count is held, so a
    // program that never loaded its settings leaves the registry alone.
    if (m_bStdProfileLoaded && m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, static_cast<int>(m_nNumPreviewPages));
    // m_msgCur holds the WM_QUIT that ended PumpMessage, whose wParam is the code given to
    // PostQuitMessage. When Run never ran, this is zero.
    return static_cast<int>(m_msgCur.wParam);
}

bool WinApp::PumpMessage()
{
    // GetMessage returns 0 for WM_QUIT and -1 on error, and either one ends the loop.
    if (::GetMessageW(&m_msgCur, nullptr, 0, 0) <= 0)
        return false;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    return true;
}

bool WinApp::PumpWaiting(DWORD budgetMs, bool updateCommands)
{
    const DWORD start = ::GetTickCount();
    MSG msg;
    // Unsigned subtraction keeps the budget right when the tick counter wraps: a start of
    // 0xFFFFFF00 and a current value of 0x100 give 0x200 ms elapsed. The loop also stops as soon
    // as the queue is empty.
    while (::GetTickCount() - start < budgetMs && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (updateCommands)
        OnIdle(0);
    return true;
}

int WinApp::Run()
{
    bool idle = true;
    LONG idleCount = 0;
    POINT lastMouse = {-1, -1};
    UINT lastMouseMessage = 0;
    MSG peek;
    for (;;) {
        // OnIdle is called with rising counts until it returns false or a message arrives. The
        // base version returns FALSE, so it runs once per idle period.
        while (idle && !::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            // Only a message that changes something turns idle back on and restarts the count at
            // 0, so command states are refreshed after it.
            if (IsIdleMessage(m_msgCur, lastMouse, lastMouseMessage)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL WinApp::OnIdle(LONG count)
{
    // The frame and every window inside it bring their command states
    // (ribbon buttons, status panes) up to date.
    if (count == 0 && m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        UpdateCommandStates(m_pMainWnd->GetSafeHwnd());
    return FALSE;
}

void WinApp::UpdateCommandStates(HWND window)
{
    if (!window || !::IsWindow(window))
        return;
    ::SendMessageW(window, WM_IDLEUPDATECMDUI, TRUE, 0);
    ::EnumChildWindows(window, &SendIdleUpdate, 0);
}

BOOL WinApp::PreTranslateMessage(MSG* msg)
{
    HWND main = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    bool mainSeen = false;
    // Walks from the target window up through its parents, giving each wrapped window a turn, and
    // stops at the main window so the frame is asked only once.
    for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        if (Wnd* wnd = Wnd::FromHandle(hwnd)) {
            if (wnd->PreTranslateMessage(msg))
                return TRUE;
        }
        if (hwnd == main) {
            mainSeen = true;
            break;
        }
    }
    if (!mainSeen && msg->hwnd) {
        // A dialog outside the frame (Log's ownerless one, while Save's pump
        // runs inside its loop) gets its keys as its own loop would give them;
        // the frame's accelerators are the frame's alone.
        HWND root = ::GetAncestor(msg->hwnd, GA_ROOT);
        if (root && root != main && IsDialogWindow(root))
            return ::IsDialogMessageW(root, msg);
    }
    // Keys typed in a window outside the frame (a floating pane) still reach
    // the main window's accelerators.
    if (!mainSeen && main && msg->hwnd && m_pMainWnd->PreTranslateMessage(msg))
        return TRUE;
    return FALSE;
}

void WinApp::SetRegistryKey(const wchar_t* key)
{
    // A null key becomes empty, and the profile name is always the application title.
    m_strRegistryKey = key ? key : L"";
    m_strProfileName = m_strAppName;
    m_profile.SetBaseKey(m_strRegistryKey, m_strProfileName);
}

void WinApp::LoadStdProfileSettings(UINT)
{
    // No recent-file list is kept; the section is created when missing.
    m_bStdProfileLoaded = true;
    m_profile.CreateSection(kSettingsSection);
    // maxRecentFiles is not used. Only the preview page count is read, with 0 as its default.
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

UINT WinApp::GetProfileInt(const wchar_t* section, const wchar_t* entry, int defaultValue) const
{
    return m_profile.GetInt(section, entry, defaultValue);
}

BOOL WinApp::WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) const
{
    return m_profile.WriteInt(section, entry, value) ? TRUE : FALSE;
}

std::wstring WinApp::GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue) const
{
    return m_profile.GetString(section, entry, defaultValue);
}

BOOL WinApp::WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value) const
{
    return m_profile.WriteString(section, entry, value) ? TRUE : FALSE;
}

void WinApp::AddDocTemplate(DocTemplate* tmpl)
{
    if (tmpl)
        m_templates.emplace_back(tmpl);
}

Document* WinApp::OpenDocumentFile(const wchar_t* path)
{
    DocTemplate* tmpl = GetFirstDocTemplate();
    return tmpl ? tmpl->OpenDocumentFile(path) : nullptr;
}

void WinApp::ParseCommandLine(CommandLineInfo& info) const
{
    int count = 0;
    // args[0] is the program itself, so the loop starts at 1. The array must be freed with
    // LocalFree.
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args)
        return;
    // The first argument that is no switch names a file to open; the
    // framework's other switches are not served.
    for (int i = 1; i < count; ++i) {
        const wchar_t* arg = args[i];
        if (arg[0] == L'/' || arg[0] == L'-')
            continue;
        // Only the first argument that is not a switch is kept; later ones are passed over.
        if (info.m_strFileName.empty()) {
            info.m_strFileName = arg;
            info.m_nShellCommand = CommandLineInfo::kFileOpen;
        }
    }
    ::LocalFree(args);
}

BOOL WinApp::ProcessShellCommand(const CommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CommandLineInfo::kFileNew:
        OnFileNew();
        // New counts as done only when it left a main window behind.
        return m_pMainWnd != nullptr;
    case CommandLineInfo::kFileOpen:
        return OpenDocumentFile(info.m_strFileName.c_str()) != nullptr;
    default:
        // kFileNothing asks for nothing and always succeeds.
        return TRUE;
    }
}

void WinApp::OnFileNew()
{
    OpenDocumentFile(nullptr);
}

void WinApp::OnFileOpen()
{
    DocTemplate* tmpl = GetFirstDocTemplate();
    if (!tmpl)
        return;
    FileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, tmpl->GetFilter().c_str(),
                      m_pMainWnd);
    dialog.m_request.title = L"Open";
    // A cancelled or failed dialog opens nothing.
    if (dialog.DoModal() != IDOK)
        return;
    OpenDocumentFile(dialog.GetPathName().c_str());
}

void WinApp::OnAppExit()
{
    // The same road as closing the main window.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void WinApp::OnUpdateRecentFileMenu(CmdUI* ui)
{
    ui->Enable(false);  // no recent-file list is kept
}

int WinMainEntry(HINSTANCE instance, int cmdShow)
{
    WinApp* app = WinApp::Current();
    if (!app)
        return -1;
    if (instance)
        app->m_hInstance = instance;
    app->m_nCmdShow = cmdShow;
    // A refused start destroys any main window it made, then exits with ExitInstance's code
    // without running the loop.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->GetSafeHwnd())
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

}  // namespace fw
