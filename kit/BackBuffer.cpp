/*
 * Keeps an off-screen memory DC whose bitmap Begin sizes to at least the requested area and End
 * copies onto the target; the buffer is reused while big enough and rebuilt larger otherwise.
 */
#include "kit/BackBuffer.h"

namespace kit {

BackBuffer::~BackBuffer()
{
    Release();
}

void BackBuffer::Release()
{
    if (m_dc) {
        // Puts the original bitmap back first, since GDI cannot delete a bitmap still selected
        // into a DC.
        SelectObject(m_dc, m_oldBitmap);
        DeleteDC(m_dc);
    }
    if (m_bitmap) DeleteObject(m_bitmap);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_oldBitmap = nullptr;
    m_width = m_height = 0;
}

HDC BackBuffer::Begin(HDC target, int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    if (m_dc && width <= m_width && height <= m_height) return m_dc;
    // Grow in steps so that dragging a window edge does not make a bitmap
    // at every pixel.
    const int newWidth = width > m_width ? width + 64 : m_width;
    // A 300x200 request on an empty buffer makes 364x216, so a later 310x210 reuses it.
    const int newHeight = height > m_height ? height + 16 : m_height;
    Release();
    m_dc = CreateCompatibleDC(target);
    m_bitmap = CreateCompatibleBitmap(target, newWidth, newHeight);
    if (!m_dc || !m_bitmap) {
        Release();
        return nullptr;
    }
    m_oldBitmap = SelectObject(m_dc, m_bitmap);
    m_width = newWidth;
    m_height = newHeight;
    return m_dc;
}

void BackBuffer::End(HDC target, const RECT& r)
{
    // Copies to the same coordinates it drew at; does nothing when Begin failed.
    if (m_dc) BitBlt(target, r.left, r.top, r.right - r.left, r.bottom - r.top, m_dc, r.left, r.top, SRCCOPY);
}

}  // namespace kit
