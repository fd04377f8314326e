/*
 * Starts the program in a fixed order: rich edit and the common controls, then OLE, then the
 * single-instance check, then the single-document template, and finally the shell command and the
 * main window. The instance check only reads what the global mutex object recorded when it was
 * built, before this object. ExitInstance runs the base class's exit first and undoes OLE only if
 * InitInstance got as far as starting it.
 */
#include "app/QuillarnApp.h"

#include <commctrl.h>
#include <ole2.h>

#include "app/InstanceMutex.h"
#include "frame/MainFrame.h"
#include "fw/AppMessageBox.h"
#include "fw/DocTemplate.h"
#include "fw/StdIds.h"
#include "fw/SystemLibrary.h"
#include "kit/frame/MessageBox.h"
#include "kit/look/ToolTipCtrl.h"
#include "kit/look/ToolTipManager.h"
#include "res/resource.h"
#include "results/QuillarnDoc.h"
#include "results/QuillarnView.h"

// Routes About to the empty handler here, and New and Open to the base class, which works through
// the template added in InitInstance.
FW_BEGIN_MESSAGE_MAP(CQuillarnApp, fw::WinApp)
    FW_ON_COMMAND(ID_APP_ABOUT, &CQuillarnApp::OnAppAbout)
    FW_ON_COMMAND(ID_FILE_NEW, &fw::WinApp::OnFileNew)
    FW_ON_COMMAND(ID_FILE_OPEN, &fw::WinApp::OnFileOpen)
FW_END_MESSAGE_MAP()

CQuillarnApp::CQuillarnApp() : fw::WinApp(nullptr), kit::Workspace(0)
{
    m_bHighColorIcons = TRUE;
    SetBusy(0);
}

CQuillarnApp::~CQuillarnApp() = default;

BOOL CQuillarnApp::InitInstance()
{
    fw::LoadSystemLibrary(L"RICHED20.DLL");
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    fw::WinApp::InitInstance();

    // If OLE fails, start-up ends before the flag below is set, so ExitInstance never calls
    // OleUninitialize without a successful OleInitialize.
    if (FAILED(::OleInitialize(nullptr))) {
        fw::AppMessageBox(IDP_OLE_INIT_FAILED, 0, static_cast<UINT>(-1));
        return FALSE;
    }
    m_bOleInitialised = true;
    // No control container to enable: the program hosts no ActiveX control,
    // and our framework has no container support to switch on.

    SetRegistryKey(L"Veskarinv1.0");
    // The mutex's creation result was stored when the global was built, before this object, so
    // this call only reads that stored result.
    if (g_instanceMutex.IsAnotherInstanceRunning()) {
        kit::MessageBox(nullptr, L"Another instance of application is already running", L"Nestorel",
                        MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    LoadStdProfileSettings(0);
    InitWorkspaceManagers();

    auto* docTemplate = new fw::SingleDocTemplate(IDR_MAINFRAME, FW_RUNTIME_CLASS(CQuillarnDoc),
                                                  FW_RUNTIME_CLASS(CMainFrame), FW_RUNTIME_CLASS(CQuillarnView));
    AddDocTemplate(docTemplate);

    fw::CommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // If this fails, start-up ends before m_pMainWnd is used below.
    if (!ProcessShellCommand(commandLine))
        return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->ShowWindow(SW_MAXIMIZE);
    return TRUE;
}

void CQuillarnApp::InitWorkspaceManagers()
{
    InitContextMenuManager();
    InitShellManager();
    InitKeyboardManager();
    InitToolTipManager();

    // Every tool tip takes the visual manager's look when it is shown.
    kit::ToolTipParams params;
    params.m_bVisualManagerTheme = true;
    if (kit::ToolTipManager* tooltips = kit::ToolTipManager::Current())
        tooltips->SetToolTipParams(kit::kToolTipAll, FW_RUNTIME_CLASS(kit::ToolTipCtrl), &params);
}

int CQuillarnApp::ExitInstance()
{
    const int code = fw::WinApp::ExitInstance();
    if (m_bOleInitialised)
        ::OleUninitialize();
    return code;
}
