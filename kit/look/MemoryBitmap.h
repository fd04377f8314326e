// A memory DC with one bitmap selected into it, owning both: what off-screen
// painting and image strips draw from.
#pragma once

#include <windows.h>

namespace kit {

class MemoryBitmap {
public:
    MemoryBitmap() = default;
    ~MemoryBitmap() { Release(); }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    // Takes the bitmap (null is refused). False, with the bitmap deleted,
    // when no DC compatible with `compatible` can be had.
    bool Attach(HDC compatible, HBITMAP bitmap);
    void Release();
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
};

}  // namespace kit
