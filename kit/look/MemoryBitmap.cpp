/*
 * Owns a memory DC and the bitmap selected into it. Attach replaces whatever was held, and Release
 * selects the DC's original bitmap back before deleting both.
 */
#include "kit/look/MemoryBitmap.h"

namespace kit {

bool MemoryBitmap::Attach(HDC compatible, HBITMAP bitmap)
{
    Release();
    if (!bitmap)
        return false;
    m_dc = ::CreateCompatibleDC(compatible);
    if (!m_dc) {
        ::DeleteObject(bitmap);
        return false;
    }
    m_bitmap = bitmap;
    m_oldBitmap = ::SelectObject(m_dc, m_bitmap);
    return true;
}

void MemoryBitmap::Release()
{
    if (m_dc) {
        ::SelectObject(m_dc, m_oldBitmap);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_oldBitmap = nullptr;
}

}  // namespace kit
