// The about box under real keyboard and mouse input: Enter and Escape do
// nothing; Alt+F4, a click on OK and the space bar on OK close it.

#include "MainFrameFixture.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "res/resource.h"
#include "support/MouseInput.h"

namespace {

std::atomic<bool> g_markerTaken{false};

// F24, which nothing here uses, ends every key sequence: once the box's
// thread has taken its release from the queue, every key before it has been
// handled.
LRESULT CALLBACK WatchForMarker(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_KEYUP && msg->wParam == VK_F24)
        g_markerTaken = true;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

INPUT KeyInput(WORD vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// The keys pressed together, in order, released in reverse.
std::vector<INPUT> Chord(const std::vector<WORD>& keys)
{
    std::vector<INPUT> inputs;
    for (WORD vk : keys)
        inputs.push_back(KeyInput(vk, false));
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        inputs.push_back(KeyInput(*it, true));
    return inputs;
}

std::vector<INPUT> ClickOn(HWND button)
{
    RECT r = {};
    ::GetWindowRect(button, &r);
    const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return {MouseInputAt(centre), MouseInputAt(centre, MOUSEEVENTF_LEFTDOWN),
            MouseInputAt(centre, MOUSEEVENTF_LEFTUP)};
}

bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::Sleep(5);
    }
    return true;
}

struct AboutCase {
    const char* name;
    std::vector<WORD> keys;  // a chord; none: a click on OK
    bool closes;
};

class AboutBoxTest : public MainFrameTest {
protected:
    // Opens the box, gives it the case's input from another thread and tells
    // whether the box closed. A box left open is then closed by clicking OK
    // through its button, so that the command returns.
    bool ClosedBy(const AboutCase& c)
    {
        std::atomic<bool> returned{false};
        std::atomic<int> outcome{-1};  // 1 closed, 0 still open
        std::string fault;
        std::thread hand([&] {
            HWND dialog = nullptr;
            if (!WaitFor([&] { return returned || (dialog = FindOwnWindow(L"#32770")) != nullptr; }, 20000) ||
                !dialog) {
                fault = "no about box";
                return;
            }
            if (!WaitFor([&] { return ::GetForegroundWindow() == dialog; }, 5000))
                fault = "the box is not in front";
            std::vector<INPUT> inputs = c.keys.empty() ? ClickOn(::GetDlgItem(dialog, IDOK)) : Chord(c.keys);
            const std::vector<INPUT> marker = Chord({VK_F24});
            g_markerTaken = false;
            ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            if (c.closes) {
                // A close comes through posted messages, which go before the marker.
                outcome = WaitFor([&] { return !::IsWindow(dialog); }, 5000) ? 1 : 0;
            } else {
                ::SendInput(static_cast<UINT>(marker.size()), const_cast<INPUT*>(marker.data()), sizeof(INPUT));
                if (!WaitFor([&] { return g_markerTaken || !::IsWindow(dialog); }, 10000))
                    fault = "the box's thread never took the keys";
                outcome = ::IsWindow(dialog) ? 0 : 1;
            }
            if (!WaitFor(
                    [&] {
                        if (HWND ok = ::GetDlgItem(dialog, IDOK))
                            ::PostMessageW(ok, BM_CLICK, 0, 0);
                        return returned || !::IsWindow(dialog);
                    },
                    60000)) {
                std::fprintf(stderr, "%s: the about box never closed; ending the process\n", c.name);
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
        Command(ID_CMD_ABOUT);
        returned = true;
        hand.join();
        EXPECT_EQ(fault, "") << c.name;
        EXPECT_NE(outcome, -1) << c.name;
        return outcome == 1;
    }
};

TEST_F(AboutBoxTest, EnterAndEscapeDoNothingWhileAltF4OkAndSpaceClose)
{
    HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, &WatchForMarker, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    const AboutCase cases[] = {
        {"Escape", {VK_ESCAPE}, false},
        {"Enter", {VK_RETURN}, false},
        {"Alt+F4", {VK_MENU, VK_F4}, true},
        {"a click on OK", {}, true},
        {"the space bar on OK", {VK_SPACE}, true},
    };
    for (const AboutCase& c : cases)
        EXPECT_EQ(ClosedBy(c), c.closes) << c.name;
    ::UnhookWindowsHookEx(hook);
    EXPECT_EQ(FindOwnWindow(L"#32770"), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(m_frame->GetSafeHwnd())) << "the owner is given back";
}

}  // namespace
