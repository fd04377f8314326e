// The real main window, restored at a fixed place and active, driven by real
// input through the system's queue as a user's hand gives it.
#pragma once

#include <windows.h>

#include <functional>

#include "MainFrameFixture.h"

class RealInputTest : public MainFrameTest {
protected:
    void SetUp() override;

    static void Send(INPUT input);
    // Input arrives through the system's queue: lets it come and be handled.
    static void Settle();
    void MoveTo(POINT screen);
    // Moves the pointer to screen until done(). Under Wine a move injected
    // some moves ago may reach the window again after the newest one, or a
    // move may reach the cursor and never the window: a hand would move on,
    // so the pointer goes a pixel aside and back.
    bool MoveUntil(POINT screen, const std::function<bool()>& done);
    // The press and release carry the position too: under Wine a button
    // alone may be placed where the pointer was some moves ago.
    void Button(bool down);
    static void Key(WORD vk);

    POINT m_pointer = {};
};
