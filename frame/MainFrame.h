// The one top-level window: ribbon, caption bar, status bar with the scan's
// progress, the "Folder List" and log panes around the result grid; the
// commands Open, Stop, Help, About, the looks, and the scan's messages.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/RunState.h"
#include "frame/RibbonBarCls.h"
#include "frame/RibbonStatusBarCls.h"
#include "frame/EntrySave.h"
#include "frame/ScanHost.h"
#include "kit/frame/CaptionBar.h"
#include "kit/frame/FrameWnd.h"
#include "kit/ribbon/RibbonElements.h"
#include "kit/look/ToolBarImages.h"
#include "panes/FileView.h"
#include "panes/OutputWnd.h"
#include "panes/PaneHost.h"
#include "results/ViewHost.h"

class CNK2Reader;
class CQuillarnView;
class CBrisoltGridCtrl;
class CBrisoltTreeCtrl;
class CBrisoltListCtrl;
class CScanHostLink;

class CMainFrame : public kit::FrameWnd,
                   public IPaneHost,
                   public IViewHost,
                   private IScanHost,
                   private ISaveHost {
    FW_DECLARE_DYNCREATE(CMainFrame)
    FW_DECLARE_MESSAGE_MAP()
public:
    CMainFrame();
    ~CMainFrame() override;

    bool PreCreateWindow(CREATESTRUCTW& cs) override;

    BOOL CreateDockingWindows();
    void SetDockingWindowIcons(BOOL highColorIcons);
    BOOL CreateCaptionBar();
    void InitializeRibbon();

    void SetFileView(CFileView* fileView) override { m_pFileView = fileView; }
    void SetOutputWnd(COutputWnd* outputWnd) override { m_pOutputWnd = outputWnd; }
    void SetView(CQuillarnView* view) override { m_pView = view; }
    COutputWnd* GetOutputWnd() const { return m_pOutputWnd; }
    CBrisoltListCtrl* GetLogList() const;
    CFileView* GetFileView() const { return m_pFileView; }
    CBrisoltTreeCtrl* GetTreeCtrl() const;

    // Whether a scan's worker thread has not yet returned (also after Stop).
    bool IsScanRunning() const;
    // Whether Save is writing.
    bool IsSaving() const { return m_bSaving; }
    // How long the window's destruction waits for a stopped worker; tests
    // shorten it.
    void SetDestroyWaitForTesting(DWORD ms) { m_destroyWaitMs = ms; }

    // Message map handlers.
    int OnCreate(CREATESTRUCTW* cs);
    void OnApplicationLook(UINT id);
    void OnUpdateApplicationLook(fw::CmdUI* ui);
    void OnViewCaptionBar();
    void OnUpdateViewCaptionBar(fw::CmdUI*) {}
    void OnOpen();
    void OnUpdateOpen(fw::CmdUI*) {}
    void OnStop();
    void OnUpdateStop(fw::CmdUI* ui);
    void OnSave();
    void OnUpdateSave(fw::CmdUI*) {}
    void OnLog();
    void OnUpdateLog(fw::CmdUI*) {}
    void OnHelpFile();
    void OnUpdateHelpFile(fw::CmdUI*) {}
    void OnAbout();
    void OnUpdateAbout(fw::CmdUI*) {}
    LRESULT OnProgressRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptionText(WPARAM wParam, LPARAM lParam);
    LRESULT OnLogLine(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunOnUiThread(WPARAM wParam, LPARAM lParam);
    LRESULT OnBusyChanged(WPARAM wParam, LPARAM lParam);
    void OnContextMenu(HWND, POINT) {}
    void OnClose();
    void OnDestroy();
    void OnTimer(UINT_PTR id);
    // The classic menu's file commands (their dialogs would nest in Log's).
    void OnUpdateFileCommand(fw::CmdUI* ui);
    BOOL OnSetCursor(HWND wnd, UINT hitTest, UINT message);

    CRibbonBarCls m_ribbonBar;
    kit::RibbonMainButton m_appButton;
    kit::ToolBarImages m_panelImages;
    CRibbonStatusBarCls m_statusBar;
    COutputWnd m_outputWnd;
    kit::CaptionBar m_captionBar;
    CFileView m_fileView;
    COutputWnd* m_pOutputWnd;
    CBrisoltListCtrl* m_pLogList;
    CFileView* m_pFileView;
    CBrisoltTreeCtrl* m_pTreeCtrl;
    CQuillarnView* m_pView;
    CBrisoltGridCtrl* m_pGridCtrl;
    std::wstring m_strFilePath;
    std::wstring m_strCaptionText;
    std::wstring m_strLogLine;
    CNK2Reader* m_pReader;

private:
    // What a command sets while it runs comes back when it ends, whichever
    // way (done, stopped, failed, an exception): the busy claim, and as the
    // command asked, the saving state with the wait cursor, the bar, the
    // progress timer.
    class BusyCommand {
    public:
        explicit BusyCommand(CMainFrame& frame);  // claims the busy flag
        ~BusyCommand() { End(); }
        BusyCommand(const BusyCommand&) = delete;
        BusyCommand& operator=(const BusyCommand&) = delete;
        // Save: the saving state, the wait cursor and the bar.
        void ShowSaving();
        // Open: the bar from empty and the progress timer.
        void ShowScanProgress();
        // Open: the started worker ends the scan's state itself.
        void HandOverToWorker() { m_ended = true; }
        // Puts back what was set, once.
        void End() noexcept;

    private:
        CMainFrame& m_frame;
        CRunState::BusyClaim m_claim;
        bool m_saving = false;
        bool m_bar = false;
        bool m_timer = false;
        bool m_ended = false;
    };

    void OpenCommand();
    void LogCommand();
    void SaveCommand();
    // After a command failed: its state is back; logs the text and shows it.
    void ReportFailure(const wchar_t* text) noexcept;
    // Open could not start its worker: the window as after a scan that
    // found nothing to read, the reader of the last file dropped.
    void ScanNotStarted(BusyCommand& command);

    // Runs work on the user-interface thread and waits for it: the worker's
    // grid changes and text hand-offs never interleave with that thread.
    void RunOnUiThread(const std::function<void()>& work);
    void LogLineNow(const std::wstring& line);
    // Log and Save refuse while busy and before a file was opened.
    bool RefuseFileCommand();

    // What the scan worker asks of the main window.
    std::u16string ChosenPath() override;
    void ReplaceReader(CNK2Reader* reader) override;
    HWND NotifyWindow() override { return m_hWnd; }
    void LogLine(const std::u16string& line) override;
    void ShowCaption(const std::u16string& text) override;
    void StopProgressTimer() override;
    void AddGridRow(const ColumnTexts& texts) override;
    int GridRowCount() override;
    void ShowNotice(const std::u16string& text) override;
    void HideProgress() override;

    static UINT ScanWorkerProc(void* param);
    // Ends a running scan when the window goes: clears the flag and waits for
    // the worker, still answering its sends, for at most the given time; a
    // worker still running then is cut off from the window.
    void StopScanForDestruction(DWORD timeoutMs);
    // Nothing the worker asks reaches this window any more; the reader it
    // may still read goes with it.
    void DetachScanWorker();

    // What the Save command's sequence asks of the main window (LogLine is
    // the scan's); the sequence runs on this thread.
    void ShowProgress(std::size_t done, std::size_t total) override;
    bool KeepGoing() override;
    // Where the Save dialog opens: the Documents folder until a Save in this
    // run chose another.
    std::wstring SaveDialogFolder() const;
    // Writes the entries into the table's folder while the window keeps
    // answering; returns the closing text.
    std::u16string SaveEntries(const std::wstring& tablePath, BusyCommand& command);

    std::wstring m_strSaveFolder;
    bool m_bSaving = false;
    DWORD m_dwLastSavePump = 0;
    unsigned m_nSavePumps = 0;

    HANDLE m_hScanThread = nullptr;
    // Stop's state follows the busy flag in every loop, a modal one too.
    CBusyWatch m_busyWatch;
    // Shared with the running worker, which outlives the window if it must.
    std::shared_ptr<CScanHostLink> m_scanLink;
    DWORD m_destroyWaitMs = 10000;
    // Set once the window is being destroyed: the worker shows no notice then.
    bool m_bDestroying = false;
};

// Runs one piece of work on the main window's thread (lParam: the work).
constexpr UINT UWM_RUN_ON_UI_THREAD = WM_APP + 0x101;
// Posted when the busy flag changes, from whichever thread changed it: the
// command states are brought up to date by whichever loop dispatches it.
constexpr UINT UWM_BUSY_CHANGED = WM_APP + 0x102;
