// A strip of equal images side by side, loaded from a bitmap or PNG
// resource, drawn with alpha, normal or greyed for a disabled item.
#pragma once

#include <windows.h>

#include "kit/look/MemoryBitmap.h"

#include "kit/look/ImageDecode.h"

namespace kit {

class ToolBarImages {
public:
    ToolBarImages() = default;
    ~ToolBarImages();
    ToolBarImages(const ToolBarImages&) = delete;
    ToolBarImages& operator=(const ToolBarImages&) = delete;

    // The size of one image; the whole height when never set.
    void SetImageSize(SIZE size);
    SIZE GetImageSize() const;

    // A bitmap resource, else a PNG resource, of the id. False, and the strip
    // empty, when there is none or it does not decode.
    bool Load(UINT id, HINSTANCE module = nullptr);
    // Pixels made elsewhere (premultiplied BGRA).
    bool SetPixels(Pixels pixels);
    void Clear();

    bool IsValid() const { return !m_pixels.IsEmpty(); }
    int GetCount() const;
    const Pixels& GetPixels() const { return m_pixels; }

    // Draws image index with its top-left corner at (x, y) scaled to (cx, cy)
    // (the image size when 0). False when there is no such image.
    bool Draw(HDC dc, int index, int x, int y, bool disabled = false, int cx = 0, int cy = 0);

    // A new icon of one image; the caller destroys it. Null when there is no
    // such image.
    HICON ExtractIcon(int index) const;

private:
    bool EnsureBitmap();

    Pixels m_pixels;
    SIZE m_imageSize = {0, 0};
    // The strip, above its greyed copy, selected into a memory DC for drawing.
    MemoryBitmap m_strip;  // the strip and its greyed copy, made at the first draw
};

}  // namespace kit
