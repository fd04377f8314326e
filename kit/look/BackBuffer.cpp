#include "kit/look/BackBuffer.h"

namespace kit {

BackBuffer::~BackBuffer()
{
    Release();
}

void BackBuffer::Release()
{
    m_memory.Release();
    m_width = m_height = 0;
}

HDC BackBuffer::Begin(HDC target, int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    if (m_memory.Dc() && width <= m_width && height <= m_height) return m_memory.Dc();
    // Grow in steps so that dragging a window edge does not make a bitmap
    // at every pixel.
    const int newWidth = width > m_width ? width + 64 : m_width;
    const int newHeight = height > m_height ? height + 16 : m_height;
    Release();
    if (!m_memory.Attach(target, CreateCompatibleBitmap(target, newWidth, newHeight)))
        return nullptr;
    m_width = newWidth;
    m_height = newHeight;
    return m_memory.Dc();
}

void BackBuffer::End(HDC target, const RECT& r)
{
    if (HDC dc = m_memory.Dc()) BitBlt(target, r.left, r.top, r.right - r.left, r.bottom - r.top, dc, r.left, r.top, SRCCOPY);
}

}  // namespace kit
