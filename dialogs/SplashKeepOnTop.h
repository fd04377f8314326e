// Keeps shown splash windows on top of the screen. Wine raises a window's
// screen window above every other one, top-most ones included, whenever the
// keyboard focus moves into it, so the owner's first focus changes would bury
// the splash although the window order keeps it above. After every focus
// change or activation on this thread, each watched splash is posted a message
// on which it shows itself on top again. Only under Wine: Windows keeps a
// top-most window above its owner by itself.
#pragma once

#include <windows.h>

namespace splash_on_top {

// Posts `message` to `splash` after each focus change or activation from now
// on, until Forget. False when not under Wine or when it cannot watch.
bool Watch(HWND splash, UINT message);
void Forget(HWND splash);

}  // namespace splash_on_top
