/*
 * Sets up a real main window for each test and tears it down after, and gives tests helpers that
 * pump messages, send commands, read the log list and the tree, and answer dialogs. SetUp clears
 * the test registry key, registers a single-document template and creates the frame through
 * OnFileNew. TearDown waits for any scan to end, destroys the frame, clears the busy state and the
 * key, and then checks the recorded prompts. Most helpers rely on PumpUntil and PumpPending to
 * drive the message loop. CommandClosingDialogWithOk runs a command on the calling thread while a
 * second thread clicks OK.
 */
#include "MainFrameFixture.h"

#include "support/PromptCheck.h"

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/InstanceMutex.h"
#include "fw/DocTemplate.h"
#include "panes/BrisoltListCtrl.h"
#include "panes/BrisoltTreeCtrl.h"
#include "res/resource.h"
#include "results/QuillarnDoc.h"
#include "results/QuillarnView.h"

// The program's static objects.
CInstanceMutex g_instanceMutex(kTestInstanceMutexName);

void MainFrameTest::DeleteTestKey()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kTestRegistryKey).c_str());
}

void MainFrameTest::SetUp()
{
    // Deleting the key first means each test starts without settings that an earlier run left
    // under it.
    DeleteTestKey();
    INITCOMMONCONTROLSEX icc = {sizeof icc, 0xFF};
    ::InitCommonControlsEx(&icc);
    m_app.SetRegistryKey(kTestRegistryKey);
    m_app.AddDocTemplate(new fw::SingleDocTemplate(IDR_MAINFRAME, FW_RUNTIME_CLASS(CQuillarnDoc),
                                                   FW_RUNTIME_CLASS(CMainFrame), FW_RUNTIME_CLASS(CQuillarnView)));
    m_app.OnFileNew();
    m_frame = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
    // Message boxes shown during creation are reported before the null check, so their text still
    // appears when the frame was not created.
    for (const auto& box : m_prompts.MessageBoxes())
        ADD_FAILURE() << "unexpected message: " << std::string(box.text.begin(), box.text.end());
    ASSERT_NE(m_frame, nullptr);
    m_frame->ShowWindow(SW_SHOW);
    PumpPending();
    // The splash is top-most and goes on a timer: end it now (any timer does),
    // so that no test sees a window of its own come and go.
    if (!m_keepSplash)
        if (HWND splash = FindOwnWindow(L"SplashScreenExClass"))
            ::SendMessageW(splash, WM_TIMER, 0, 0);
}

void MainFrameTest::TearDown()
{
    if (m_frame) {
        // Waits for a scan to end, up to PumpUntil's default timeout. If the wait times out, a
        // failure is reported but the frame is still destroyed.
        EXPECT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); })) << "a scan still ran at the test's end";
        m_frame->DestroyWindow();
    }
    CRunState::Current().SetBusy(0);
    DeleteTestKey();
    ExpectEveryPromptScripted(m_prompts);
}

bool MainFrameTest::PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    // The condition is checked before any wait, so one that is already true returns at once
    // without pumping.
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps.
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
    return true;
}

void MainFrameTest::PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void MainFrameTest::Command(UINT id)
{
    // SendMessage runs the handler synchronously, so the command, and any modal dialog it opens,
    // has finished before this returns.
    m_frame->SendMessage(WM_COMMAND, id, 0);
}

void MainFrameTest::ScanFile(const std::wstring& path)
{
    m_prompts.AnswerNextFileDialog(path);
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_CMD_OPEN);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); }));
    PumpPending();
}

std::vector<std::wstring> MainFrameTest::LogLines() const
{
    std::vector<std::wstring> lines;
    CBrisoltListCtrl* list = m_frame->m_pLogList;
    // A missing list gives an empty vector. Only column 0 is read, cut to 4095 characters.
    for (int i = 0; list && i < list->GetItemCount(); ++i) {
        wchar_t buffer[4096] = {};
        LVITEMW item = {};
        item.iSubItem = 0;
        item.pszText = buffer;
        item.cchTextMax = 4096;
        ::SendMessageW(list->m_hWnd, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        lines.push_back(buffer);
    }
    return lines;
}

std::vector<std::wstring> MainFrameTest::TreeItems() const
{
    std::vector<std::wstring> items;
    HWND tree = m_frame->m_pTreeCtrl ? m_frame->m_pTreeCtrl->m_hWnd : nullptr;
    for (HTREEITEM it = tree ? TreeView_GetRoot(tree) : nullptr; it; it = TreeView_GetNextSibling(tree, it)) {
        wchar_t buffer[4096] = {};
        TVITEMW item = {};
        item.mask = TVIF_TEXT;
        item.hItem = it;
        item.pszText = buffer;
        item.cchTextMax = 4096;
        TreeView_GetItem(tree, &item);
        items.push_back(buffer);
    }
    return items;
}

std::vector<std::wstring> MainFrameTest::MessageTexts() const
{
    std::vector<std::wstring> texts;
    for (const auto& box : m_prompts.MessageBoxes())
        texts.push_back(box.text);
    return texts;
}

void MainFrameTest::CommandClosingDialogWithOk(UINT id, const std::function<void(HWND)>& onShown)
{
    constexpr DWORD kBoundMs = 60000;
    std::atomic<bool> returned{false};
    std::thread clicker([&] {
        const DWORD start = ::GetTickCount();
        auto giveUp = [&](const char* what) {
            std::fprintf(stderr, "command %u: %s within %lu ms; ending the process\n", id, what, kBoundMs);
            std::fflush(stderr);
            std::_Exit(3);
        };
        HWND dialog = nullptr;
        // Polls every 5 ms for a standard dialog window owned by this process. It stops early if
        // the command returned without showing one.
        while (!returned && !(dialog = FindOwnWindow(L"#32770"))) {
            // The 60-second bound runs from the thread's start; on a timeout the process exits
            // with code 3 rather than letting the test run hang.
            if (::GetTickCount() - start > kBoundMs)
                giveUp("no dialog showed");
            ::Sleep(5);
        }
        if (!dialog)
            return;
        if (onShown)
            onShown(dialog);
        while (!returned && ::IsWindow(dialog)) {
            if (::GetTickCount() - start > kBoundMs)
                giveUp("the dialog did not close");
            // The click is posted again every 50 ms until the dialog window is gone, so a click
            // that is not acted on is retried.
            if (HWND ok = ::GetDlgItem(dialog, IDOK))
                ::PostMessageW(ok, BM_CLICK, 0, 0);
            ::Sleep(50);
        }
    });
    Command(id);
    // Set only after the command returns, which for a modal dialog is after the dialog closed.
    // This lets the thread stop waiting when no dialog appeared.
    returned = true;
    clicker.join();
}

HWND MainFrameTest::FindOwnWindow(const wchar_t* className)
{
    for (HWND hwnd = ::FindWindowExW(nullptr, nullptr, className, nullptr); hwnd;
         hwnd = ::FindWindowExW(nullptr, hwnd, className, nullptr)) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(hwnd, &pid);
        // Only windows of this process count, and the first match is returned.
        if (pid == ::GetCurrentProcessId())
            return hwnd;
    }
    return nullptr;
}
