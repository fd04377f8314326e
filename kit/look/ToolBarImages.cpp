/*
 * Holds a horizontal strip of equal-sized images as premultiplied pixels and draws single images
 * from it with alpha blending. Loading fills m_pixels only. The first Draw builds a DIB twice the
 * strip's height, with the strip above a greyed copy, and keeps it in m_strip until Clear.
 * ExtractIcon works from m_pixels alone, so it needs no earlier draw, and the image size defaults
 * to a square as tall as the strip.
 */
#include "kit/look/ToolBarImages.h"

#include <vector>

#include "fw/Module.h"

namespace kit {

namespace {

// Grey, lighter and fainter: how a disabled item's image looks. Works on
// premultiplied values, where white is the alpha itself.
std::uint32_t Greyed(std::uint32_t p)
{
    const std::uint32_t a = p >> 24;
    const std::uint32_t b = p & 0xFF;
    const std::uint32_t g = (p >> 8) & 0xFF;
    const std::uint32_t r = (p >> 16) & 0xFF;
    std::uint32_t grey = (r * 30 + g * 59 + b * 11) / 100;
    // Lightens by adding 40% of the gap between grey and the alpha, with the min keeping the
    // subtraction from wrapping. Alpha and grey are then both scaled to 3/5, so grey never exceeds
    // alpha. Example: opaque red gives grey 76, lightened to 147, then alpha 153 and grey 88.
    grey += (a - (grey < a ? grey : a)) * 2 / 5;
    const std::uint32_t fa = a * 3 / 5;
    const std::uint32_t fg = grey * 3 / 5;
    return (fa << 24) | (fg << 16) | (fg << 8) | fg;
}

}  // namespace

ToolBarImages::~ToolBarImages()
{
    Clear();
}

void ToolBarImages::SetImageSize(SIZE size)
{
    m_imageSize = size;
}

SIZE ToolBarImages::GetImageSize() const
{
    if (m_imageSize.cx > 0 && m_imageSize.cy > 0) return m_imageSize;
    // With no size set, a 160 by 16 strip holds ten 16 by 16 images.
    return {m_pixels.height, m_pixels.height};
}

void ToolBarImages::Clear()
{
    // Releasing the DC makes the next Draw rebuild the strip from the new pixels.
    m_strip.Release();
    m_pixels = Pixels{};
}

bool ToolBarImages::Load(UINT id, HINSTANCE module)
{
    if (!module) module = fw::InstanceHandle();
    Pixels pixels;
    // A bitmap resource of the id is tried first, then a PNG.
    if (!LoadBitmapResource(module, id, &pixels) && !LoadPngResource(module, id, &pixels)) {
        Clear();
        return false;
    }
    return SetPixels(std::move(pixels));
}

bool ToolBarImages::SetPixels(Pixels pixels)
{
    Clear();
    // Pixels whose buffer length is not width times height are rejected, and the previous images
    // are cleared either way.
    if (pixels.IsEmpty() || pixels.bgra.size() != static_cast<std::size_t>(pixels.width) * pixels.height) return false;
    m_pixels = std::move(pixels);
    return true;
}

int ToolBarImages::GetCount() const
{
    if (!IsValid()) return 0;
    const SIZE size = GetImageSize();
    // A partial image at the right end is not counted.
    return size.cx > 0 ? m_pixels.width / size.cx : 0;
}

bool ToolBarImages::EnsureBitmap()
{
    if (m_strip.Dc()) return true;
    if (!IsValid()) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_pixels.width;
    info.bmiHeader.biHeight = -2 * m_pixels.height;  // top-down: the strip, then its greyed copy
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return false;
    }
    auto* out = static_cast<std::uint32_t*>(bits);
    const std::size_t count = m_pixels.bgra.size();
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = m_pixels.bgra[i];
        // The greyed copy starts right after the strip's count pixels, that is at row
        // m_pixels.height.
        out[count + i] = Greyed(m_pixels.bgra[i]);
    }
    GdiFlush();
    // A null DC gives a memory DC compatible with the screen.
    return m_strip.Attach(nullptr, bitmap);
}

bool ToolBarImages::Draw(HDC dc, int index, int x, int y, bool disabled, int cx, int cy)
{
    if (index < 0 || index >= GetCount() || !EnsureBitmap()) return false;
    const SIZE size = GetImageSize();
    if (cx <= 0) cx = size.cx;
    if (cy <= 0) cy = size.cy;
    // The height is capped at the strip's, so the source rectangle never reaches into the greyed
    // copy below.
    const int height = size.cy < m_pixels.height ? size.cy : m_pixels.height;
    // Per-pixel alpha at full constant alpha, which expects premultiplied source pixels like those
    // in the strip.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // GDI32's own entry: MSIMG32 is no known system library, so it would be
    // searched for beside the program first.
    return GdiAlphaBlend(dc, x, y, cx, cy, m_strip.Dc(), index * size.cx, disabled ? m_pixels.height : 0, size.cx,
                         height, blend) != FALSE;
}

HICON ToolBarImages::ExtractIcon(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    const SIZE size = GetImageSize();
    const int height = size.cy < m_pixels.height ? size.cy : m_pixels.height;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!colour || !bits) {
        if (colour) DeleteObject(colour);
        return nullptr;
    }
    // Icons keep straight alpha.
    auto* out = static_cast<std::uint32_t*>(bits);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < size.cx; ++col) {
            // Each source row starts at row*width, and this image's columns begin at
            // index*size.cx.
            std::uint32_t p = m_pixels.bgra[static_cast<std::size_t>(row) * m_pixels.width + index * size.cx + col];
            const std::uint32_t a = p >> 24;
            // Undoes premultiplication for partly transparent pixels, clamping to 255, while alpha
            // 0 and 255 pass unchanged. Example: alpha 128 with red 100 gives 100*255/128 = 199.
            if (a && a < 255) {
                const std::uint32_t b = (p & 0xFF) * 255 / a;
                const std::uint32_t g = ((p >> 8) & 0xFF) * 255 / a;
                const std::uint32_t r = ((p >> 16) & 0xFF) * 255 / a;
                p = (a << 24) | ((r > 255 ? 255 : r) << 16) | ((g > 255 ? 255 : g) << 8) | (b > 255 ? 255 : b);
            }
            out[row * size.cx + col] = p;
        }
    }
    GdiFlush();
    // An all-zero mask: the colour bitmap's alpha decides.
    const std::vector<BYTE> zeros(static_cast<std::size_t>((size.cx + 15) / 16) * 2 * height, 0);
    HBITMAP mask = CreateBitmap(size.cx, height, 1, 1, zeros.data());
    ICONINFO iconInfo = {};
    iconInfo.fIcon = TRUE;
    iconInfo.hbmColor = colour;
    iconInfo.hbmMask = mask;
    HICON icon = mask ? CreateIconIndirect(&iconInfo) : nullptr;
    // CreateIconIndirect keeps its own copies, so both bitmaps are deleted whether or not an icon
    // was made.
    DeleteObject(colour);
    if (mask) DeleteObject(mask);
    return icon;
}

}  // namespace kit
