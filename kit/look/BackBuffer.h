// Flicker-free painting: a window paints into this off-screen bitmap, which
// is copied to the screen in one step. Kept between paints and grown only
// when the window grows, so a repaint makes no GDI object.
#pragma once

#include <windows.h>

#include "kit/look/MemoryBitmap.h"

namespace kit {

class BackBuffer {
public:
    BackBuffer() = default;
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // A memory DC of at least this size, compatible with target; null when
    // the system refuses (paint directly then).
    HDC Begin(HDC target, int width, int height);
    // Copies the rectangle to target at the same place.
    void End(HDC target, const RECT& r);
    void Release();

private:
    MemoryBitmap m_memory;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace kit
