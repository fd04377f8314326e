// A mouse event at a screen point for SendInput: absolute, on the primary
// screen, with the given button flags (none: a move).
#pragma once

#include <windows.h>

INPUT MouseInputAt(POINT screen, DWORD buttonFlags = 0);
