// The main window minimised keeps the system's caption and buttons, comes
// back by a real double-click on that caption, and Alt+Space opens its system
// menu in every state; all by real input.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "MainFrameFixture.h"
#include "frame/MainFrame.h"
#include "support/MouseInput.h"

namespace {

// Adds four things to the main-window fixture: real keyboard input, waits for a show state,
// detection of the system menu, and a scan of the caption's hit-test codes.
class MinimisedFrameTest : public MainFrameTest {
protected:
    HWND Frame() const { return m_frame->m_hWnd; }

    // Presses every key in order, then releases them in reverse. Alt+Space becomes Alt down, Space
    // down, Space up, Alt up.
    static void Keys(std::initializer_list<WORD> down)
    {
        for (WORD vk : down) SendKey(vk, 0);
        // Walks back from end() with a pre-decrement, so begin() is released last.
        for (auto it = down.end(); it != down.begin();) SendKey(*--it, KEYEVENTF_KEYUP);
    }
    static void SendKey(WORD vk, DWORD flags)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    }

    // Injected keys go to the foreground window, so the frame must be both in the wanted state and
    // in front before any keys are sent.
    void Show(int how, bool iconic, bool zoomed)
    {
        ::ShowWindow(Frame(), how);
        // The show may settle late, so this polls for up to 5 s until both IsIconic and IsZoomed
        // match.
        ASSERT_TRUE(PumpUntil([&] {
            return (::IsIconic(Frame()) != FALSE) == iconic && (::IsZoomed(Frame()) != FALSE) == zoomed;
        }, 5000));
        ::SetForegroundWindow(Frame());
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == Frame(); }, 5000));
    }

    // Alt+Space typed: the system menu opens (seen from another thread, since
    // the menu's loop runs inside this thread's pump), then Escape closes it.
    bool AltSpaceOpensTheSystemMenu()
    {
        // opened is set once the menu is seen; done tells the pumping thread that the watch is
        // over, whether the menu opened or not.
        std::atomic<bool> opened{false}, done{false};
        std::thread watcher([&] {
            const DWORD start = ::GetTickCount();
            // Unsigned subtraction keeps the 5 s limit right even if GetTickCount wraps.
            while (::GetTickCount() - start < 5000 && !opened) {
                // "#32768" is the system's menu window class. The process check keeps another
                // program's menu from counting.
                HWND menu = ::FindWindowW(L"#32768", nullptr);
                DWORD pid = 0;
                if (menu) ::GetWindowThreadProcessId(menu, &pid);
                if (menu && pid == ::GetCurrentProcessId() && ::IsWindowVisible(menu)) {
                    opened = true;
                    SendKey(VK_ESCAPE, 0);
                    SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
                    SendKey(VK_ESCAPE, 0);
                    SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
                }
                ::Sleep(20);
            }
            done = true;
        });
        Keys({VK_MENU, VK_SPACE});
        // The menu's modal loop runs inside this pump, so this thread must keep pumping until the
        // watcher ends.
        PumpUntil([&] { return done.load(); }, 8000);
        watcher.join();
        // Waits until no menu is visible, so the next state starts with the menu closed.
        PumpUntil([] { return ::FindWindowW(L"#32768", nullptr) == nullptr || !::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }, 3000);
        return opened;
    }

    // The non-client part at each point along the middle of the window.
    bool Finds(LRESULT wanted, POINT* at = nullptr) const
    {
        RECT r;
        ::GetWindowRect(Frame(), &r);
        // The middle of the caption row, below the top sizing frame.
        const int y = r.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + ::GetSystemMetrics(SM_CYFRAME);
        for (int x = r.left; x < r.right; ++x) {
            // Asks the frame itself for its hit-test code at each pixel along the row, and stops
            // at the first match.
            if (::SendMessageW(Frame(), WM_NCHITTEST, 0, MAKELPARAM(x, y)) == wanted) {
                if (at) *at = {x, y};
                return true;
            }
        }
        return false;
    }
};

TEST_F(MinimisedFrameTest, MinimisedItKeepsTheSystemsCaptionAndAltSpaceWorksInEveryState)
{
    HMENU menu = ::GetMenu(Frame());
    ASSERT_NE(menu, nullptr);
    Show(SW_SHOWNORMAL, false, false);
    RECT restored;
    ::GetWindowRect(Frame(), &restored);
    EXPECT_TRUE(AltSpaceOpensTheSystemMenu()) << "restored";

    Show(SW_SHOWMINIMIZED, true, false);
    // Minimised, the frame takes back the system caption. Restored, the ribbon replaces it.
    EXPECT_TRUE(::GetWindowLongPtrW(Frame(), GWL_STYLE) & WS_CAPTION) << "no caption while minimised";
    // The menu is detached while minimised and must come back as the same handle.
    EXPECT_EQ(::GetMenu(Frame()), nullptr) << "the menu bar would take the caption's place";
    POINT caption = {};
    EXPECT_TRUE(Finds(HTCAPTION, &caption)) << "no caption to click";
    EXPECT_TRUE(Finds(HTCLOSE)) << "no close button";
    EXPECT_TRUE(Finds(HTMAXBUTTON)) << "no maximise button";
    EXPECT_TRUE(AltSpaceOpensTheSystemMenu()) << "minimised";

    // A real double-click on the caption restores it as it was.
    for (int click = 0; click < 2; ++click) {
        // Two down-up pairs in quick succession at the same point form a double-click on the
        // caption.
        INPUT input[2] = {MouseInputAt(caption, MOUSEEVENTF_LEFTDOWN), MouseInputAt(caption, MOUSEEVENTF_LEFTUP)};
        ::SendInput(2, input, sizeof(INPUT));
    }
    ASSERT_TRUE(PumpUntil([&] { return !::IsIconic(Frame()); }, 5000)) << "the double-click did not restore it";
    EXPECT_FALSE(::GetWindowLongPtrW(Frame(), GWL_STYLE) & WS_CAPTION) << "the ribbon stands in the caption again";
    EXPECT_EQ(::GetMenu(Frame()), menu);
    RECT back;
    ::GetWindowRect(Frame(), &back);
    // The restored rectangle must match the one taken before minimising.
    EXPECT_TRUE(::EqualRect(&back, &restored));

    Show(SW_SHOWMAXIMIZED, false, true);
    EXPECT_TRUE(AltSpaceOpensTheSystemMenu()) << "maximised";
    EXPECT_EQ(::GetMenu(Frame()), menu);
}

}  // namespace
