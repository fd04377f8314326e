// What a window shows on the screen, pixel by pixel, and a line of text
// drawn off screen to compare it with.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;  // row by row
    COLORREF At(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
};

// The window's client area as it stands on the screen; CLR_INVALID where a
// parent's edge or another window hides it.
Pixels ScreenPixels(HWND wnd);

// What the window draws for WM_PRINTCLIENT into a bitmap of this size.
Pixels PrintedPixels(HWND wnd, int width, int height);

// One line of text on a plain face, drawn from x = left and centred
// vertically, with the font and the colours given.
Pixels DrawnLine(int width, int height, HFONT font, const std::wstring& text, COLORREF face, COLORREF ink,
                 int left);

// How many pixels that the screen shows differ from the expected ones, and
// how many it shows at all.
struct PixelMatch {
    int shown = 0;
    int different = 0;
};
PixelMatch Compare(const Pixels& screen, const Pixels& expected);
