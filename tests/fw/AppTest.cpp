// The application object under Wine: the message loop with its idle-time
// command update and exit code, the settings in the registry, the
// framework's message box and the entry's InitInstance/Run/ExitInstance.
#include <gtest/gtest.h>

#include <windows.h>

#include "FwTestIds.h"
#include "fw/AppMessageBox.h"
#include "fw/ScriptedPrompts.h"
#include "fw/WinApp.h"
#include "fw/Wnd.h"

namespace {

// The vendor key used by the settings test, which deletes the whole tree under Software when it
// ends.
const wchar_t kTestKey[] = L"FwTestVendor";

// Counts the idle command updates it receives. With m_quitOnIdle set, the first update posts a
// quit with code 16. WM_USER + 1 posts a quit with its wParam as the exit code.
class IdleCounter : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        // The count is compared after the increment, so only the first update posts a quit and
        // later ones never post a second.
        if (++m_updates == 1 && m_quitOnIdle)
            ::PostQuitMessage(16);
        return 0;
    }
    LRESULT OnQuitRequest(WPARAM code, LPARAM)
    {
        ::PostQuitMessage(static_cast<int>(code));
        return 0;
    }
    int m_updates = 0;
    bool m_quitOnIdle = false;
};
FW_BEGIN_MESSAGE_MAP(IdleCounter, fw::Wnd)
FW_ON_MESSAGE(fw::WM_IDLEUPDATECMDUI, &IdleCounter::OnIdleUpdate)
FW_ON_MESSAGE(WM_USER + 1, &IdleCounter::OnQuitRequest)
FW_END_MESSAGE_MAP()

TEST(WinApp, TitleComesFromTheStringResource)
{
    fw::WinApp app;
    EXPECT_EQ(app.m_strAppName, L"FwTest");
    // Constructing a WinApp makes it the one Current returns.
    EXPECT_EQ(fw::WinApp::Current(), &app);
}

TEST(WinApp, RunUpdatesCommandsWhenIdleAndReturnsTheQuitCode)
{
    fw::WinApp app;
    IdleCounter frame;
    ASSERT_TRUE(frame.CreateEx(0, fw::Wnd::RegisterWndClass(0), L"main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                               nullptr, nullptr));
    IdleCounter child;
    RECT r = {0, 0, 10, 10};
    ASSERT_TRUE(child.Create(fw::Wnd::RegisterWndClass(0), nullptr, WS_CHILD, r, &frame, 5));
    app.m_pMainWnd = &frame;
    // The loop goes idle once the queue is empty; the first update ends it.
    frame.m_quitOnIdle = true;
    // The quit posted on the first idle pass ends Run with 16. One update each on frame and child
    // shows that the idle pass reaches child windows too.
    EXPECT_EQ(app.Run(), 16);
    EXPECT_EQ(frame.m_updates, 1);
    EXPECT_EQ(child.m_updates, 1);
    // Cleared so the application no longer points at the frame before it goes out of scope.
    app.m_pMainWnd = nullptr;
}

// InitInstance creates the main window and posts it WM_USER + 1 with 16 before returning m_init,
// so a loop that runs quits with code 16.
class ExitApp : public fw::WinApp {
public:
    BOOL InitInstance() override
    {
        m_window.CreateEx(0, fw::Wnd::RegisterWndClass(0), L"main", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr);
        m_pMainWnd = &m_window;
        m_window.PostMessage(WM_USER + 1, 16);
        return m_init;
    }
    int ExitInstance() override
    {
        ++m_exits;
        return fw::WinApp::ExitInstance();
    }
    bool m_init = true;
    int m_exits = 0;
    IdleCounter m_window;
};

TEST(WinApp, EntryRunsTheLoopOrEndsWhenInitialisationRefuses)
{
    {
        ExitApp app;
        // InitInstance succeeds, so the loop runs, ends with the posted code 16, and ExitInstance
        // runs once.
        EXPECT_EQ(fw::WinMainEntry(nullptr, SW_SHOW), 16);
        EXPECT_EQ(app.m_exits, 1);
    }
    {
        ExitApp app;
        app.m_init = false;
        // When InitInstance refuses, the loop never runs and the entry returns 0, yet ExitInstance
        // still runs once.
        EXPECT_EQ(fw::WinMainEntry(nullptr, SW_SHOW), 0);
        EXPECT_EQ(app.m_exits, 1);
        EXPECT_FALSE(app.m_window.IsWindow());  // the main window is destroyed
    }
}

TEST(WinApp, SettingsLiveUnderTheRegistryKeyAndTheTitle)
{
    fw::WinApp app;
    // Without a registry key, reads give the default and writes fail.
    EXPECT_EQ(app.GetProfileInt(L"Settings", L"Anything", 7), 7u);  // no key yet: defaults
    EXPECT_FALSE(app.WriteProfileInt(L"Settings", L"Anything", 1));
    app.SetRegistryKey(kTestKey);
    // The base path is Software, then the key, then the application title.
    EXPECT_EQ(app.GetProfile().BasePath(), L"Software\\FwTestVendor\\FwTest");
    app.LoadStdProfileSettings(0);
    HKEY key;
    // LoadStdProfileSettings has created the Settings subkey under the base path.
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\FwTestVendor\\FwTest\\Settings", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    EXPECT_EQ(app.m_nNumPreviewPages, 0u);

    EXPECT_EQ(app.GetProfileInt(L"BCGWorkspace", L"ApplicationLook", 215), 215u);
    EXPECT_TRUE(app.WriteProfileInt(L"BCGWorkspace", L"ApplicationLook", 212));
    // A written value replaces the default on the next read.
    EXPECT_EQ(app.GetProfileInt(L"BCGWorkspace", L"ApplicationLook", 215), 212u);
    // Non-ASCII text comes back unchanged.
    EXPECT_TRUE(app.WriteProfileString(L"Strings", L"Name", L"Wert \u00e4"));
    EXPECT_EQ(app.GetProfileString(L"Strings", L"Name"), L"Wert \u00e4");
    EXPECT_EQ(app.GetProfileString(L"Strings", L"Missing", L"dflt"), L"dflt");
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\FwTestVendor");
}

TEST(WinApp, FrameworkMessageBoxTakesTheTitleAndAnIcon)
{
    fw::WinApp app;
    fw::ScriptedPrompts prompts;
    prompts.AnswerNextMessageBox(IDOK);
    prompts.AnswerNextMessageBox(IDNO);
    // The text comes from the string resource and the caption from the title. Type 0 with an icon
    // of -1 ends as MB_OK with the exclamation icon, as the checks below show.
    EXPECT_EQ(fw::AppMessageBox(IDS_TEST_PROMPT, 0, static_cast<UINT>(-1)), IDOK);
    EXPECT_EQ(fw::AppMessageBox(L"Sure?", MB_YESNO | MB_ICONINFORMATION), IDNO);
    const auto boxes = prompts.MessageBoxes();
    // Scripted answers are taken in the order they were queued, and each box is recorded.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"Something went wrong.");
    EXPECT_EQ(boxes[0].caption, L"FwTest");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_YESNO | MB_ICONINFORMATION));
    EXPECT_EQ(prompts.Unexpected(), 0);
}

// What the tests' end-of-test check reads: the prompts nobody scripted, by
// text, and the answers no prompt took.
TEST(Prompts, UnscriptedPromptsAreCancelledAndRecordedAndUnusedAnswersCounted)
{
    fw::ScriptedPrompts prompts;
    // A box that has no scripted answer returns IDCANCEL, and a file dialog that has none is not
    // ok; both count as unexpected.
    EXPECT_EQ(fw::Prompts::MessageBox(nullptr, L"t", L"c", MB_YESNO), IDCANCEL);
    fw::FileDialogRequest request;
    request.title = L"Open";
    EXPECT_FALSE(fw::Prompts::FileDialog(request).ok);
    EXPECT_EQ(prompts.Unexpected(), 2);
    // A file dialog is recorded by its title, with "file dialog: " in front.
    EXPECT_EQ(prompts.UnscriptedTexts(), (std::vector<std::wstring>{L"t", L"file dialog: Open"}));
    prompts.AnswerNextMessageBox(IDOK);
    prompts.CancelNextFileDialog();
    prompts.AnswerNextMessageBox(IDNO);
    EXPECT_EQ(fw::Prompts::MessageBox(nullptr, L"u", L"c", MB_OK), IDOK);
    // Three answers are queued and one is taken, so two are counted as unused; the file dialog's
    // cancel counts as one of them.
    EXPECT_EQ(prompts.UnusedAnswers(), 2);
}

TEST(Prompts, FilterBecomesTheSystemsDoubleNullList)
{
    // Each bar becomes a null. The lengths are given because a string built from the literal alone
    // would stop at its first null.
    EXPECT_EQ(fw::Prompts::SystemFilter(L"NK2 File(s) (*.nk2)|*.nk2||"),
              std::wstring(L"NK2 File(s) (*.nk2)\0*.nk2\0\0", 27));
    // Without trailing bars the list still ends in two nulls: A, null, *.a, null, null makes 7
    // characters.
    EXPECT_EQ(fw::Prompts::SystemFilter(L"A|*.a"), std::wstring(L"A\0*.a\0\0", 7));
    // An empty filter stays empty; no nulls are added.
    EXPECT_EQ(fw::Prompts::SystemFilter(L""), L"");
}

}  // namespace
