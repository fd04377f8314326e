// Images from the program's resources as 32-bit premultiplied BGRA pixels,
// the form that AlphaBlend draws: PNG through the Windows Imaging Component,
// bitmaps through the system's DIB support.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace kit {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> bgra;  // top-down rows, premultiplied alpha

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// PNG bytes in memory. False (pixels left empty) when they do not decode.
bool DecodePng(const void* data, std::size_t size, Pixels* pixels);

// A PNG resource, stored as type "PNG" or as RCDATA.
bool LoadPngResource(HINSTANCE module, UINT id, Pixels* pixels);

// A bitmap resource of any depth. A 32-bit bitmap keeps its alpha (stored
// straight, premultiplied here); one whose alpha bytes are all zero, and
// every bitmap of lower depth, is opaque.
bool LoadBitmapResource(HINSTANCE module, UINT id, Pixels* pixels);

// Straight BGRA (alpha in the top byte) to premultiplied, in place.
void Premultiply(Pixels* pixels);

}  // namespace kit
