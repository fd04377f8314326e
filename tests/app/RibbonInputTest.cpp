// The program's ribbon in the real main window under real mouse and keyboard
// input, through the system: the free caption moves and maximises the window,
// hovering shows a tool tip, Alt shows and hides the key tips. Input goes to
// whatever window is under the mouse or in front: the frame is made top-most.
#include "MainFrameFixture.h"

#include <commctrl.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "app/RunState.h"
#include "support/MouseInput.h"

namespace {

// Pumps for about ms milliseconds: the system plays input at its own pace.
void PumpFor(DWORD ms)
{
    const DWORD start = ::GetTickCount();
    do {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (::GetTickCount() - start < ms);
}

POINT Centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT FreeCaptionOnScreen(kit::RibbonBar& ribbon)
{
    const kit::RibbonLayout& layout = ribbon.GetLayout();
    POINT pt = {(layout.GetTitle().right + layout.GetMinimize().left) / 2, 8};
    ::ClientToScreen(ribbon.GetSafeHwnd(), &pt);
    return pt;
}

class RibbonInputTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        if (HasFatalFailure()) return;
        m_frame->SetWindowPos(nullptr, 40, 30, 900, 600, SWP_NOZORDER);
        // Nothing may cover the frame.
        ::SetWindowPos(m_frame->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetForegroundWindow(m_frame->GetSafeHwnd());
        PumpPending();
        ASSERT_TRUE(RealInputReaches(FreeCaptionOnScreen(Ribbon())));
    }
    // The system shows a new or moved window to real input a little later
    // than to the program: true once a real move to the free caption's
    // place reaches the frame (no tool tip shows there).
    bool RealInputReaches(POINT pt)
    {
        bool moved = false;
        ::SetWindowSubclass(m_frame->GetSafeHwnd(), &SeeMove, 17, reinterpret_cast<DWORD_PTR>(&moved));
        for (int step = 0; step < 50 && !moved; ++step) {
            INPUT input = MouseInputAt({pt.x + step % 2, pt.y});
            ::SendInput(1, &input, sizeof(INPUT));
            PumpUntil([&] { return moved; }, 100);
        }
        ::RemoveWindowSubclass(m_frame->GetSafeHwnd(), &SeeMove, 17);
        return moved;
    }
    static LRESULT CALLBACK SeeMove(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref)
    {
        if (message == WM_NCMOUSEMOVE) *reinterpret_cast<bool*>(ref) = true;
        return ::DefSubclassProc(hwnd, message, wParam, lParam);
    }

    kit::RibbonBar& Ribbon() { return m_frame->m_ribbonBar; }
    kit::RibbonButton* Button(int index) { return Ribbon().GetCategory(0)->GetPanel(0)->GetElement(index); }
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


TEST_F(RibbonInputTest, DraggingTheCaptionMovesTheWindowAndDoubleClickMaximises)
{
    HWND frame = m_frame->GetSafeHwnd();
    const POINT grab = FreeCaptionOnScreen(Ribbon());
    // The system must see the frame in front and under the pointer's place
    // before the hand starts, or the press goes elsewhere.
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame && ::WindowFromPoint(grab) == frame; }, 5000));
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
    ASSERT_TRUE(RealInputReaches(FreeCaptionOnScreen(Ribbon())));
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
    HWND tips = Ribbon().GetToolTipCtrl();
    // The pointer moves onto Save by hand, and rests there.
    for (POINT step : {POINT{pt.x - 6, pt.y}, POINT{pt.x - 3, pt.y}, pt}) {
        INPUT input = MouseInputAt(step);
        ::SendInput(1, &input, sizeof(INPUT));
        PumpPending();
    }
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(tips) != FALSE; }, 3000));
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
    PumpPending();
    HWND focus = ::GetFocus();
    ASSERT_NE(focus, nullptr);
    auto key = [](WORD vk, bool up) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ::SendInput(1, &input, sizeof(input));
    };
    key(VK_MENU, false);
    key(VK_MENU, true);
    ASSERT_TRUE(PumpUntil([&] { return Ribbon().IsKeyTipMode(); }, 3000));
    key(VK_MENU, false);
    key(VK_MENU, true);
    EXPECT_TRUE(PumpUntil([&] { return !Ribbon().IsKeyTipMode(); }, 3000));
    EXPECT_EQ(::GetFocus(), focus) << "the focus back where it was";
}

}  // namespace
