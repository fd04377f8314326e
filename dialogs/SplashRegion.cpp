/*
 * Turns a colour grid into one-row rectangles over its opaque pixels, kept in a list that grows by
 * kGrowth; SplashRegionRects builds only from a whole grid.
 */
#include "dialogs/SplashRegion.h"

#include <algorithm>

SplashRectList::SplashRectList() : m_rects(new SplashRect[kGrowth]), m_capacity(kGrowth) {}

void SplashRectList::Append(const SplashRect& rect)
{
    // Storing first and growing once full keeps a free slot for the next append: the 40th append
    // raises the capacity from 40 to 80.
    m_rects[m_count++] = rect;
    if (m_count < m_capacity)
        return;
    std::unique_ptr<SplashRect[]> grown(new SplashRect[m_capacity + kGrowth]);
    std::copy(m_rects.get(), m_rects.get() + m_count, grown.get());
    m_rects = std::move(grown);
    m_capacity += kGrowth;
}

SplashRectList BuildSplashRegionRects(const SplashPixelGrid& grid, std::uint32_t transparent)
{
    constexpr std::uint32_t kRgb = 0x00FFFFFF;
    const std::uint32_t key = transparent & kRgb;
    SplashRectList rects;
    for (int y = grid.height - 1; y >= 0; --y) {
        int runStart = -1;
        for (int x = 0; x < grid.width; ++x) {
            // Only the low three bytes count: a row 5 wide, opaque at x 1, 2 and 4, gives
            // {1,y,3,y+1} and {4,y,5,y+1}, the last closed by the row's end.
            const bool opaque = (grid.At(x, y) & kRgb) != key;
            if (opaque && runStart < 0)
                runStart = x;
            if (!opaque && runStart >= 0) {
                rects.Append({runStart, y, x, y + 1});
                runStart = -1;
            }
        }
        if (runStart >= 0)
            rects.Append({runStart, y, grid.width, y + 1});
    }
    return rects;
}

bool SplashPixelGrid::Complete() const
{
    return width > 0 && height > 0 &&
           colours.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::optional<SplashRectList> SplashRegionRects(const SplashPixelGrid& grid, std::uint32_t transparent)
{
    if (!grid.Complete())
        return std::nullopt;
    return BuildSplashRegionRects(grid, transparent);
}
