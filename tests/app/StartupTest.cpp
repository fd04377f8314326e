// What start-up adds around the main window: the splash screen that its
// creation shows, and the kit's managers with tool tips in the visual
// manager's look.

#include "MainFrameFixture.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/InstanceMutex.h"
#include "fw/Wnd.h"
#include "kit/look/ToolTipCtrl.h"
#include "kit/look/ToolTipManager.h"
#include "kit/look/VisualManager.h"
#include "kit/workspace/WorkspaceManagers.h"
#include "results/BrisoltGridCtrl.h"
#include "support/GuiResources.h"
#include "support/SplashPlacementCheck.h"
#include "support/WindowPixels.h"

namespace {

// Sets m_keepSplash in the constructor, which gtest runs before SetUp, so the flag is already set
// when the base fixture's set-up creates the frame and its splash.
class SplashAtStartTest : public MainFrameTest {
protected:
    SplashAtStartTest() { m_keepSplash = true; }
};

TEST_F(SplashAtStartTest, CreationShowsTheSplashForItsTimeOut)
{
    // The clock starts after set-up has already pumped messages, which is why the lower bound
    // further down is below the full time-out; unsigned subtraction keeps the difference right
    // even if the tick count wraps.
    const DWORD start = ::GetTickCount();
    // ASSERT rather than EXPECT: every later check takes this handle, and with a null one they
    // would all be meaningless.
    const HWND splash = FindOwnWindow(L"SplashScreenExClass");
    ASSERT_NE(splash, nullptr);
    // GW_OWNER asks for the owner, not the parent; an owned window is kept above its owner in the
    // z-order and is destroyed with it.
    EXPECT_EQ(::GetWindow(splash, GW_OWNER), m_frame->GetSafeHwnd());
    EXPECT_TRUE(::IsWindowVisible(splash));
    // The comparison is exact, so an extra extended style fails it as surely as a missing one.
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(splash, GWL_EXSTYLE)), 0x88u) << "top-most tool window";
    EXPECT_EQ(WholeCentredSplashFault(splash), "");
    // Above its owner although the owner is shown after it.
    bool ownerBelow = false;
    // GW_HWNDNEXT steps down the z-order from the splash, so reaching the frame proves the frame
    // lies below it; the loop ends at the bottom of the list (null) or as soon as the frame is
    // found.
    for (HWND w = ::GetWindow(splash, GW_HWNDNEXT); w && !ownerBelow; w = ::GetWindow(w, GW_HWNDNEXT))
        ownerBelow = w == m_frame->GetSafeHwnd();
    EXPECT_TRUE(ownerBelow);

    // Runs the message loop until the splash is destroyed or 10,000 ms pass; ASSERT stops the test
    // if it never closes, so the timing check is never made on a live splash.
    ASSERT_TRUE(PumpUntil([&] { return !::IsWindow(splash); }, 10000));
    EXPECT_GE(::GetTickCount() - start, 1500u) << "the 2000 ms time-out, less the set-up's own pumping";
    // Checks that no second splash took the first one's place.
    EXPECT_EQ(FindOwnWindow(L"SplashScreenExClass"), nullptr);
}

// Runs on the plain fixture, which never calls InitWorkspaceManagers; a null from FromHandle means
// no framework object is attached to the ribbon's tool-tip window.
TEST_F(MainFrameTest, WithoutStartUpsManagersToolTipsAreTheSystemsOwn)
{
    // The fixture creates the frame without the application's start-up.
    EXPECT_EQ(kit::ToolTipManager::Current(), nullptr);
    EXPECT_EQ(fw::Wnd::FromHandle(m_frame->m_ribbonBar.GetToolTipCtrl()), nullptr);
}

// The fixture's frame, made after start-up's managers as the program makes it.
class StartedAppTest : public MainFrameTest {
protected:
    // The managers must exist before the base SetUp creates the frame; the previous test shows
    // that a frame made without them gets the system's tool tips.
    void SetUp() override
    {
        m_app.InitWorkspaceManagers();
        MainFrameTest::SetUp();
    }

    // Enumerates the tools by index; the buffer starts zeroed, so a tool whose text is not copied
    // comes out as an empty string rather than garbage.
    static std::vector<std::wstring> ToolTexts(HWND tip)
    {
        std::vector<std::wstring> texts;
        const int count = static_cast<int>(::SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            TTTOOLINFOW info = {};
            info.cbSize = TTTOOLINFOW_V2_SIZE;
            info.lpszText = text;
            ::SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&info));
            texts.push_back(text);
        }
        return texts;
    }

    // TTF_TRACK makes the tip appear only on TTM_TRACKACTIVATE and TTF_ABSOLUTE places it at the
    // TTM_TRACKPOSITION point, so the test shows it without a mouse hover; hwnd together with uId
    // identifies the one tool.
    TTTOOLINFOW TrackedTool(const wchar_t* text) const
    {
        TTTOOLINFOW info = {};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        info.hwnd = m_frame->GetSafeHwnd();
        info.uId = 1;
        info.lpszText = const_cast<wchar_t*>(text);
        return info;
    }
};

// Each manager's Current() is a process-wide pointer: a second initialisation returns false and
// leaves the pointer unchanged.
TEST(Workspace, ManagersStartOnceAndGoWithTheWorkspace)
{
    {
        CQuillarnApp app;
        app.InitWorkspaceManagers();
        EXPECT_NE(kit::ContextMenuManager::Current(), nullptr);
        EXPECT_NE(kit::ShellManager::Current(), nullptr);
        EXPECT_NE(kit::KeyboardManager::Current(), nullptr);
        kit::ToolTipManager* tooltips = kit::ToolTipManager::Current();
        ASSERT_NE(tooltips, nullptr);
        EXPECT_FALSE(app.InitToolTipManager()) << "once per process";
        EXPECT_EQ(kit::ToolTipManager::Current(), tooltips);
        {
            // A second workspace in the same process cannot make its own managers, and destroying
            // it at the closing brace must leave the first one's managers in place.
            kit::Workspace other(0);
            EXPECT_FALSE(other.InitContextMenuManager());
            EXPECT_FALSE(other.InitShellManager());
            EXPECT_FALSE(other.InitKeyboardManager());
        }
        EXPECT_NE(kit::ContextMenuManager::Current(), nullptr) << "another workspace deletes only its own";
    }
    // Once the application object is destroyed, every pointer is null again, so no manager
    // outlives this test into later tests in the process.
    EXPECT_EQ(kit::ContextMenuManager::Current(), nullptr);
    EXPECT_EQ(kit::ShellManager::Current(), nullptr);
    EXPECT_EQ(kit::KeyboardManager::Current(), nullptr);
    EXPECT_EQ(kit::ToolTipManager::Current(), nullptr);
}

// A second start: the instance mutex is already held (here by this process's
// own first one), so start-up shows its notice, without owner, and stops.
TEST(SingleInstance, ASecondStartShowsTheNoticeAndMakesNoWindow)
{
    // The same named mutex is opened a second time, so this object reports another instance.
    CInstanceMutex second(kTestInstanceMutexName);
    ASSERT_TRUE(second.IsAnotherInstanceRunning());
    // The global mutex is given the error value this second opening recorded, so InitInstance sees
    // a second start; only EXPECTs come before the swap back at 138, so the original value is
    // always restored.
    std::swap(g_instanceMutex.m_dwLastError, second.m_dwLastError);
    // Records each message box for the checks after the block and answers the next one with IDOK.
    fw::ScriptedPrompts prompts;
    prompts.AnswerNextMessageBox(IDOK);
    {
        CQuillarnApp app;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(kit::ToolTipManager::Current(), nullptr) << "stopped before the managers";
        app.ExitInstance();
    }
    std::swap(g_instanceMutex.m_dwLastError, second.m_dwLastError);
    ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
    const auto box = prompts.MessageBoxes()[0];
    // With no main window (m_pMainWnd is null) the notice has no owner.
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, L"Another instance of application is already running");
    EXPECT_EQ(box.caption, L"Nestorel");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(StartedAppTest, EveryToolTipIsTheKitsInTheVisualManagersLook)
{
    // dynamic_cast gives null both when no wrapper is attached and when the wrapper is some other
    // fw::Wnd type, so one ASSERT covers both cases.
    auto* ribbonTip = dynamic_cast<kit::ToolTipCtrl*>(fw::Wnd::FromHandle(m_frame->m_ribbonBar.GetToolTipCtrl()));
    ASSERT_NE(ribbonTip, nullptr);
    auto* gridTip = dynamic_cast<kit::ToolTipCtrl*>(fw::Wnd::FromHandle(m_frame->m_pGridCtrl->GetToolTips()));
    ASSERT_NE(gridTip, nullptr);
    EXPECT_TRUE(ribbonTip->GetParams().m_bVisualManagerTheme);
    EXPECT_TRUE(gridTip->GetParams().m_bVisualManagerTheme);

    // The same tools and texts as before: the application button, the six
    // buttons and the caption's window buttons; the grid's one button.
    const std::vector<std::wstring> ribbonTexts = ToolTexts(ribbonTip->GetSafeHwnd());
    const std::vector<std::wstring> expected = {L"Nestorel", L"Select file to recover.", L"Stop the process.",
                                                L"Select files to save data.",
                                                L"Save log file for the recovery process.", L"Help", L"About",
                                                L"Minimize"};
    // With at least ten tools, "Close" sits at index nine or later, so at least one tool lies
    // between "Minimize" and "Close"; its text is not checked.
    ASSERT_GE(ribbonTexts.size(), expected.size() + 2);
    // The 8 is expected.size().
    EXPECT_EQ(std::vector<std::wstring>(ribbonTexts.begin(), ribbonTexts.begin() + 8), expected);
    EXPECT_EQ(ribbonTexts.back(), L"Close");
    EXPECT_EQ(ToolTexts(gridTip->GetSafeHwnd()), std::vector<std::wstring>{L"Clear All Filters"});
    // The mask keeps only the top-most bit, so other extended styles do not matter here.
    EXPECT_EQ(::GetWindowLongW(ribbonTip->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);

    // Drawn in the visual manager's colours (its border, its gradient), not
    // the system's tool-tip colours: shown on a tracked tool of the same kind.
    const HWND tip = kit::ToolTipManager::CreateToolTip(m_frame->GetSafeHwnd(), kit::kToolTipGrid);
    auto* shown = dynamic_cast<kit::ToolTipCtrl*>(fw::Wnd::FromHandle(tip));
    ASSERT_NE(shown, nullptr);
    TTTOOLINFOW info = TrackedTool(L"Clear All Filters");
    ASSERT_TRUE(::SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
    ::SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    RECT r;
    ::GetClientRect(tip, &r);
    // These bounds keep the pixel indices below inside the array: column 3 and row bottom - 2
    // exist only if the tip is wider and taller than that.
    ASSERT_GT(r.right, 40);
    ASSERT_GT(r.bottom, 10);
    kit::VisualManager& look = kit::VisualManager::Instance();
    const int w = r.right;
    // Pixels are row-major, index = y * w + x. With w = 60 and height 20: the left-edge sample is
    // 60 * 10 = 600 (x 0, y 10), the low sample is 60 * 18 + 3 = 1083 (x 3, y 18), and w + 3 = 63
    // is x 3, y 1.
    const std::vector<COLORREF> pixels = PrintedPixels(shown->GetSafeHwnd(), w, r.bottom).colours;
    EXPECT_EQ(pixels[static_cast<size_t>(w * (r.bottom / 2))], look.GetColour(kit::Colour::kToolTipBorder))
        << "left edge";
    const COLORREF low = pixels[static_cast<size_t>(w * (r.bottom - 2) + 3)];
    // "Bluish" means the blue channel exceeds red by more than 10.
    EXPECT_GT(GetBValue(low), GetRValue(low) + 10) << "the fill's bottom is bluish";
    // Row 1 and row bottom - 2 are compared in the same column, so a fill that differs between
    // them is not flat.
    EXPECT_NE(pixels[static_cast<size_t>(w + 3)], pixels[static_cast<size_t>(w * (r.bottom - 2) + 3)])
        << "a gradient";
    int textPixels = 0;
    // Every pixel is checked against the system's tool-tip background, and the ASSERT stops at the
    // first match; the comparison adds 1 to the count for each pixel that is exactly the look's
    // text colour.
    for (COLORREF c : pixels) {
        ASSERT_NE(c, ::GetSysColor(COLOR_INFOBK));
        textPixels += c == look.GetColour(kit::Colour::kToolTipText);
    }
    EXPECT_GT(textPixels, 20) << "the text in the look's colour";
    ::DestroyWindow(tip);
}

// Each show moves the tip to x = 100 + i % 50 (cycling through 100 to 149), activates it, paints
// it synchronously with UpdateWindow and deactivates it, so all 1,000 paints happen inside the
// loop.
TEST_F(StartedAppTest, AThousandToolTipsShownLeaveNothingBehind)
{
    // A tracked tool on the kit's control shows and paints at once.
    const HWND tip = kit::ToolTipManager::CreateToolTip(m_frame->GetSafeHwnd(), kit::kToolTipDefault);
    ASSERT_NE(dynamic_cast<kit::ToolTipCtrl*>(fw::Wnd::FromHandle(tip)), nullptr);
    TTTOOLINFOW info = TrackedTool(L"Select file to recover.");
    ASSERT_TRUE(::SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
    auto showOnce = [&](int i) {
        ::SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(100 + i % 50, 200));
        ::SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
        ::UpdateWindow(tip);
        ::SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    };
    // A first show before the baseline, so whatever the first paint creates already exists when
    // the snapshot is taken.
    showOnce(0);
    // Drains queued messages so work deferred by the first show finishes before the baseline.
    PumpPending();
    const GuiLeakCheck leaks;
    for (int i = 0; i < 1000; ++i)
        showOnce(i);
    PumpPending();
    // A leak grows with every show; a one-off object made while the frame idles
    // (a cached DC, a font) is none.
    leaks.Expect(9, 0, "1,000 tool tips");
    ::DestroyWindow(tip);
    // Checked after DestroyWindow: a wrapper still mapped to the dead handle would be found here.
    EXPECT_EQ(fw::Wnd::FromHandle(tip), nullptr) << "the control went with its window";
}

}  // namespace
