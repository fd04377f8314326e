// The splash window's shape as plain data: one rectangle per run of
// non-transparent pixels, built from a grid of colours without any window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A rectangle in the picture's pixel coordinates (x right, y down).
struct SplashRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// The rectangle list: room for 40 at the start, 40 more each time it fills.
class SplashRectList {
public:
    static constexpr std::size_t kGrowth = 40;

    SplashRectList();
    void Append(const SplashRect& rect);
    std::size_t Count() const { return m_count; }
    std::size_t Capacity() const { return m_capacity; }
    const SplashRect& operator[](std::size_t i) const { return m_rects[i]; }

private:
    std::unique_ptr<SplashRect[]> m_rects;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0;
};

// Colours as COLORREF values (0x00BBGGRR), rows top to bottom. A picture
// whose pixels could not be read holds fewer colours than its size.
struct SplashPixelGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;

    std::uint32_t At(int x, int y) const { return colours[static_cast<std::size_t>(y) * width + x]; }
    bool Complete() const;
};

// Rows from the bottom up, columns left to right; a pixel is transparent only
// when its three components equal those of `transparent` exactly.
SplashRectList BuildSplashRegionRects(const SplashPixelGrid& grid, std::uint32_t transparent);

// The window's region, or none when the picture's pixels were not all read:
// the window then stays rectangular, where an empty region would hide it.
std::optional<SplashRectList> SplashRegionRects(const SplashPixelGrid& grid, std::uint32_t transparent);
