// The ribbon under real mouse and keyboard input, through the system: the
// free caption moves and maximises the window, hovering shows a tool tip,
// Alt shows and hides the key tips. Run alone: input goes to whatever window
// is under the mouse or in front.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "RibbonTestFrame.h"
#include "app/RunState.h"
#include "support/MouseInput.h"

namespace {

POINT Centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class RibbonInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRunState::Current().SetBusy(0);
        m_frame = std::make_unique<CRibbonTestFrame>();
        ASSERT_TRUE(m_frame->Create(900, 600));
        m_frame->IdleUpdate();
        // Nothing may cover the frame.
        ::SetWindowPos(m_frame->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetForegroundWindow(m_frame->GetSafeHwnd());
        PumpMessages();
    }
    void TearDown() override
    {
        if (m_frame->GetSafeHwnd()) m_frame->DestroyWindow();
        PumpMessages();
        m_frame.reset();
    }

    kit::RibbonBar& Ribbon() { return m_frame->m_ribbonBar; }
    kit::RibbonButton* Button(int index) { return Ribbon().GetCategory(0)->GetPanel(0)->GetElement(index); }

    std::unique_ptr<CRibbonTestFrame> m_frame;
};

// Real input through the system: the free caption moves the window and a
// double click there maximises it and restores it. Another thread plays the
// gesture at a hand's pace while this one runs the system's move loop.
class MouseGesture {
public:
    void MoveTo(POINT screen) { m_inputs.push_back(MouseInputAt(screen)); }
    void Button(bool down)
    {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        m_inputs.push_back(input);
    }
    void Run()
    {
        std::atomic<bool> done{false};
        std::thread hand([&] {
            for (INPUT& input : m_inputs) {
                ::SendInput(1, &input, sizeof(INPUT));
                ::Sleep(40);
            }
            done = true;
        });
        while (!done) PumpFor(10);
        hand.join();
        m_inputs.clear();
        PumpFor(200);
    }

private:
    std::vector<INPUT> m_inputs;
};

POINT FreeCaptionOnScreen(kit::RibbonBar& ribbon)
{
    const kit::RibbonLayout& layout = ribbon.GetLayout();
    POINT pt = {(layout.GetTitle().right + layout.GetMinimize().left) / 2, 8};
    ::ClientToScreen(ribbon.GetSafeHwnd(), &pt);
    return pt;
}

TEST_F(RibbonInputTest, DraggingTheCaptionMovesTheWindowAndDoubleClickMaximises)
{
    HWND frame = m_frame->GetSafeHwnd();
    const POINT grab = FreeCaptionOnScreen(Ribbon());
    RECT before;
    ::GetWindowRect(frame, &before);

    MouseGesture drag;
    drag.MoveTo(grab);
    drag.Button(true);
    for (int step = 1; step <= 5; ++step) drag.MoveTo({grab.x + 10 * step, grab.y + 6 * step});
    drag.Button(false);
    drag.Run();
    RECT after;
    ::GetWindowRect(frame, &after);
    EXPECT_NEAR(after.left - before.left, 50, 1);
    EXPECT_NEAR(after.top - before.top, 30, 1);
    EXPECT_FALSE(::IsZoomed(frame));

    MouseGesture doubleClick;
    doubleClick.MoveTo(FreeCaptionOnScreen(Ribbon()));
    for (bool down : {true, false, true, false}) doubleClick.Button(down);
    doubleClick.Run();
    EXPECT_TRUE(::IsZoomed(frame));

    // Maximised, the caption sits elsewhere; double-clicked, it restores.
    PumpFor(600);  // not a third click of the same double click
    MouseGesture again;
    again.MoveTo(FreeCaptionOnScreen(Ribbon()));
    for (bool down : {true, false, true, false}) again.Button(down);
    again.Run();
    EXPECT_FALSE(::IsZoomed(frame));
}

TEST_F(RibbonInputTest, HoveringShowsTheToolTip)
{
    const RECT save = Button(2)->GetRect();
    POINT pt = Centre(save);
    ::ClientToScreen(Ribbon().GetSafeHwnd(), &pt);
    ::SetCursorPos(pt.x, pt.y);
    HWND tips = Ribbon().GetToolTipCtrl();
    for (int i = 0; i < 40 && !::IsWindowVisible(tips); ++i) PumpFor(50);
    ASSERT_TRUE(::IsWindowVisible(tips));
    wchar_t text[128] = {};
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.lpszText = text;
    ASSERT_TRUE(::SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_STREQ(text, L"Select files to save data.");
}

TEST_F(RibbonInputTest, RealAltKeyShowsKeyTipsAndASecondAltHidesThem)
{
    ::SetFocus(m_frame->GetSafeHwnd());
    PumpMessages();
    auto key = [](WORD vk, bool up) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ::SendInput(1, &input, sizeof(input));
    };
    key(VK_MENU, false);
    key(VK_MENU, true);
    PumpFor(100);
    EXPECT_TRUE(Ribbon().IsKeyTipMode());
    key(VK_MENU, false);
    key(VK_MENU, true);
    PumpFor(100);
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
    EXPECT_EQ(::GetFocus(), m_frame->GetSafeHwnd());
}

}  // namespace
