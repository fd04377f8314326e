// The application object: one per program, registered when constructed.
// Instance initialisation, the message loop with idle-time command update
// and accelerator translation, the settings in the registry, the document
// template's New and Open.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "fw/CmdTarget.h"
#include "fw/Profile.h"

namespace fw {

class DocTemplate;
class Document;
class Wnd;

// What the command line asks: a new document, or a file to open.
struct CommandLineInfo {
    enum ShellCommand { kFileNew, kFileOpen, kFileNothing };
    ShellCommand m_nShellCommand = kFileNew;
    std::wstring m_strFileName;
};

class WinApp : public CmdTarget {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Without a name the title comes from the string resource 57344.
    explicit WinApp(const wchar_t* appName = nullptr);
    ~WinApp() override;

    // The application object constructed last and not yet destroyed.
    static WinApp* Current();

    virtual BOOL InitInstance();
    // Returns the program's exit code: the WM_QUIT code after Run.
    virtual int ExitInstance();
    // The message loop; returns ExitInstance() once WM_QUIT arrives.
    virtual int Run();
    // Idle work when the queue is empty; count starts at 0 after each
    // message. Returns true while more idle work is wanted.
    virtual BOOL OnIdle(LONG count);
    // The idle pass's command update, run at once: WM_IDLEUPDATECMDUI to the
    // window and every window inside it. For a change that must show in any
    // loop (a modal dialog's too), not only when the main loop goes idle.
    static void UpdateCommandStates(HWND window);
    // Offers a queued message to its window and that window's parents, then
    // to the main window (accelerators). True: the message was used.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // One message from the queue; false at WM_QUIT.
    bool PumpMessage();
    // For long work on this thread: handles the messages waiting, as the
    // loop would, for at most budgetMs, then brings the command states up
    // to date when asked. False when WM_QUIT came (posted again for the loop).
    bool PumpWaiting(DWORD budgetMs, bool updateCommands);

    // Settings: HKCU\Software\<key>\<application title>.
    void SetRegistryKey(const wchar_t* key);
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    UINT GetProfileInt(const wchar_t* section, const wchar_t* entry, int defaultValue) const;
    BOOL WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) const;
    std::wstring GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue = nullptr) const;
    BOOL WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value) const;
    const Profile& GetProfile() const { return m_profile; }

    // Documents: the application owns the templates it is given.
    void AddDocTemplate(DocTemplate* tmpl);
    DocTemplate* GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }
    Document* OpenDocumentFile(const wchar_t* path);
    void ParseCommandLine(CommandLineInfo& info) const;
    BOOL ProcessShellCommand(const CommandLineInfo& info);

    // Command handlers of the framework's standard commands.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnUpdateRecentFileMenu(CmdUI* ui);

    std::wstring m_strAppName;       // the title: message-box captions, the profile name
    std::wstring m_strRegistryKey;
    std::wstring m_strProfileName;
    Wnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = SW_SHOWDEFAULT;
    UINT m_nNumPreviewPages = 0;
    MSG m_msgCur = {};

private:
    Profile m_profile;
    std::vector<std::unique_ptr<DocTemplate>> m_templates;
    bool m_bStdProfileLoaded = false;
    WinApp* m_pPrevious;
};

// The program's entry: InitInstance, then Run (or ExitInstance when it
// refuses). Returns the exit code. Called from wWinMain.
int WinMainEntry(HINSTANCE instance, int cmdShow);

}  // namespace fw
