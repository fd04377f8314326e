/*
 * Captures the pixels a window shows on screen, or what it paints for WM_PRINTCLIENT, and renders
 * a reference line of text off screen. All three become row-major COLORREF grids. The screen
 * capture marks pixels clipped by a parent as CLR_INVALID, and Compare skips those pixels, so only
 * the visible part is judged.
 */
#include "support/WindowPixels.h"

Pixels ScreenPixels(HWND wnd)
{
    Pixels p;
    RECT client;
    ::GetClientRect(wnd, &client);
    // The client rect always starts at 0,0, so right and bottom are the width and height.
    p.width = client.right;
    p.height = client.bottom;
    // A child shows only inside its parents' client areas; a window DC does
    // not always clip to them (Wine's does not), so clip here.
    RECT shown = client;
    ::MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&shown), 2);
    // Climbs while the window is a child and intersects each parent's client area, in screen
    // coordinates. For example, a 200-pixel-wide child inside a parent whose client area is 150
    // wide gets columns 150 to 199 marked invalid.
    for (HWND w = wnd; w && (::GetWindowLongW(w, GWL_STYLE) & WS_CHILD); w = ::GetParent(w)) {
        HWND parent = ::GetParent(w);
        RECT area;
        ::GetClientRect(parent, &area);
        ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&area), 2);
        ::IntersectRect(&shown, &shown, &area);
    }
    ::MapWindowPoints(nullptr, wnd, reinterpret_cast<POINT*>(&shown), 2);
    // GetPixel also returns CLR_INVALID for points outside the DC's clipping region.
    HDC dc = ::GetDC(wnd);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const POINT at = {x, y};
            // One entry per pixel, row by row, so Pixels::At finds (x, y) at y * width + x.
            p.colours.push_back(::PtInRect(&shown, at) ? ::GetPixel(dc, x, y) : CLR_INVALID);
        }
    }
    ::ReleaseDC(wnd, dc);
    return p;
}

Pixels PrintedPixels(HWND wnd, int width, int height)
{
    Pixels p;
    p.width = width;
    p.height = height;
    HDC screen = ::GetDC(nullptr);
    // The bitmap is made compatible with the screen DC, because a fresh memory DC holds only a 1 x
    // 1 monochrome bitmap.
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SendMessageW(wnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.colours.push_back(::GetPixel(dc, x, y));
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return p;
}

Pixels DrawnLine(int width, int height, HFONT font, const std::wstring& text, COLORREF face, COLORREF ink, int left)
{
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    // The box's own font is selected, so the glyphs match what the box draws.
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    RECT r = {0, 0, width, height};
    // The face is filled first and the text is drawn transparently, so every pixel outside the
    // glyphs equals the face exactly.
    HBRUSH brush = ::CreateSolidBrush(face);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ink);
    // DT_VCENTER centres the line vertically only together with DT_SINGLELINE, while the text
    // starts at the box's margin.
    r.left = left;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    Pixels p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) p.colours.push_back(::GetPixel(dc, x, y));
    }
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return p;
}

PixelMatch Compare(const Pixels& screen, const Pixels& expected)
{
    PixelMatch m;
    // A size mismatch is signalled as one difference with nothing shown.
    if (screen.width != expected.width || screen.height != expected.height) {
        m.different = 1;
        return m;
    }
    for (std::size_t i = 0; i < screen.colours.size(); ++i) {
        // Pixels the screen does not show are neither counted nor compared.
        if (screen.colours[i] == CLR_INVALID) continue;
        ++m.shown;
        if (screen.colours[i] != expected.colours[i]) ++m.different;
    }
    return m;
}
