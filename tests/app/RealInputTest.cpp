#include "RealInputTest.h"

#include "frame/MainFrame.h"
#include "support/MouseInput.h"

void RealInputTest::SetUp()
{
    MainFrameTest::SetUp();
    if (!m_frame) return;
    ::ShowWindow(m_frame->m_hWnd, SW_RESTORE);
    ::SetWindowPos(m_frame->m_hWnd, HWND_TOP, 40, 30, 1000, 700, SWP_SHOWWINDOW);
    ::SetForegroundWindow(m_frame->m_hWnd);
    // Activation arrives late under Wine, and a change of it would take the
    // capture away in the middle of a drag: wait until it has settled.
    PumpUntil([&] { return ::GetForegroundWindow() == m_frame->m_hWnd; }, 3000);
    for (int i = 0; i < 4; ++i) {
        ::Sleep(50);
        PumpPending();
    }
}

void RealInputTest::Send(INPUT input)
{
    ::SendInput(1, &input, sizeof(INPUT));
    Settle();
}

void RealInputTest::Settle()
{
    for (int i = 0; i < 5; ++i) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        PumpPending();
    }
}

void RealInputTest::MoveTo(POINT screen)
{
    m_pointer = screen;
    Send(MouseInputAt(screen));
    // On a busy machine the system may take longer than one settling.
    PumpUntil(
        [&] {
            POINT at;
            ::GetCursorPos(&at);
            return at.x == screen.x && at.y == screen.y;
        },
        2000);
    Settle();
}

bool RealInputTest::MoveUntil(POINT screen, const std::function<bool()>& done)
{
    for (int i = 0; i < 5; ++i) {
        MoveTo(screen);
        if (PumpUntil(done, 1000)) return true;
        MoveTo({screen.x + 1, screen.y + 1});
    }
    return false;
}

void RealInputTest::Button(bool down)
{
    Send(MouseInputAt(m_pointer, down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP));
}

void RealInputTest::Key(WORD vk)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    Send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    Send(input);
}
