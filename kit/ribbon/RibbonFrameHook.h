// How a ribbon takes over its frame's caption: the frame loses its own
// caption bar, and a hook on the frame's window procedure lets the ribbon's
// free caption area act as the caption (move, double-click to maximise or
// restore), repaints the title when it changes, turns the Alt key into the
// ribbon's key tips, and gives a menu bar no room while maximised.
#pragma once

#include <windows.h>

namespace kit {

class RibbonBar;

// Removes the frame's caption style and hooks it. False when the hook
// could not be set.
bool HookRibbonFrame(HWND frame, RibbonBar* ribbon);
// Undoes the hook (the caption style stays off). Safe to call twice.
void UnhookRibbonFrame(HWND frame, RibbonBar* ribbon);

}  // namespace kit
