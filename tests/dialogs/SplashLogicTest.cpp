/*
 * Checks the window-free logic behind the splash window. BuildSplashRegionRects turns each
 * horizontal run of pixels not matching the key colour into a rectangle. SplashRegionRects gives a
 * list only when every pixel was read. The placement functions compute the window's position, its
 * transparent colour, its class style and which input hides it. All of them take plain values, so
 * none of these cases needs a window.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/SplashPlacement.h"
#include "dialogs/SplashRegion.h"

namespace {

constexpr std::uint32_t kMagenta = 0x00FF00FF;  // red 255, green 0, blue 255
constexpr std::uint32_t kGrey = 0x00808080;

// Rows of '#' (opaque grey) and '.' (magenta), top row first.
SplashPixelGrid Grid(const std::vector<std::string>& rows)
{
    SplashPixelGrid grid;
    grid.height = static_cast<int>(rows.size());
    grid.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows)
        for (char c : row)
            grid.colours.push_back(c == '.' ? kMagenta : kGrey);
    return grid;
}

// Flattens each rectangle to left, top, right, bottom for comparison.
std::vector<std::vector<int>> Rects(const SplashRectList& list)
{
    std::vector<std::vector<int>> out;
    for (std::size_t i = 0; i < list.Count(); ++i)
        out.push_back({list[i].left, list[i].top, list[i].right, list[i].bottom});
    return out;
}

struct RegionCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::vector<int>> rects;  // in list order: bottom row first
};

// Rectangles use top-down row numbers, with right and bottom exclusive. In "..#" over "#..", the
// bottom row's pixel gives {0, 1, 1, 2} and comes first; the top row's gives {2, 0, 3, 1}.
TEST(SplashRegion, RunsOfOpaquePixelsBottomRowFirst)
{
    const RegionCase cases[] = {
        {"no key pixel: one whole row each, bottom up", {"###", "###"}, {{0, 1, 3, 2}, {0, 0, 3, 1}}},
        {"only key pixels: empty", {"...", "..."}, {}},
        {"lone opaque pixel at the right edge", {"..#", "#.."}, {{0, 1, 1, 2}, {2, 0, 3, 1}}},
        {"run stops before a transparent last column", {"##."}, {{0, 0, 2, 1}}},
        {"two runs in a row", {"#.##.#"}, {{0, 0, 1, 1}, {2, 0, 4, 1}, {5, 0, 6, 1}}},
        {"a run never continues into the next row", {"..##", "##.."}, {{0, 1, 2, 2}, {2, 0, 4, 1}}},
        {"empty picture", {}, {}},
    };
    for (const RegionCase& c : cases)
        EXPECT_EQ(Rects(BuildSplashRegionRects(Grid(c.rows), kMagenta)), c.rects) << c.name;
}

// Pixels 1 to 3 each miss the key in one of the low three bytes and form the run {1, 0, 4, 1}.
// Pixel 4 differs only in the high byte and counts as the key.
TEST(SplashRegion, MatchesTheKeyExactlyInAllThreeComponents)
{
    SplashPixelGrid grid;
    grid.width = 5;
    grid.height = 1;
    // Near misses in each component are opaque; the high byte is no component.
    grid.colours = {kMagenta, 0x00FF00FE, 0x00FF01FF, 0x00FE00FF, 0xFFFF00FF};
    EXPECT_EQ(Rects(BuildSplashRegionRects(grid, kMagenta)), (std::vector<std::vector<int>>{{1, 0, 4, 1}}));
}

// The list starts with room for 40 and grows by 40 when its count reaches the capacity, so 39 runs
// leave 40 while 40 or 41 give 80. The bottom row, row 40, comes first, hence top 40 - i.
TEST(SplashRegion, ListGrowsByFortyAndKeepsEveryRectangle)
{
    SplashRectList list;
    EXPECT_EQ(list.Capacity(), 40u);

    // 41 runs: one per row.
    std::vector<std::string> rows(41, "#.");
    const SplashRectList rects = BuildSplashRegionRects(Grid(rows), kMagenta);
    ASSERT_EQ(rects.Count(), 41u);
    EXPECT_EQ(rects.Capacity(), 80u);
    for (std::size_t i = 0; i < rects.Count(); ++i) {
        EXPECT_EQ(rects[i].top, 40 - static_cast<int>(i));
        EXPECT_EQ(rects[i].right, 1);
    }

    std::vector<std::string> full(40, "#.");
    EXPECT_EQ(BuildSplashRegionRects(Grid(full), kMagenta).Capacity(), 80u) << "grows as the fortieth arrives";
    std::vector<std::string> under(39, "#.");
    EXPECT_EQ(BuildSplashRegionRects(Grid(under), kMagenta).Capacity(), 40u);
}

TEST(SplashRegion, FullSizeSplashWithoutKeyIsOneRectanglePerRow)
{
    SplashPixelGrid grid;
    grid.width = 500;
    grid.height = 280;
    grid.colours.assign(500u * 280u, 0x00663311);
    const SplashRectList rects = BuildSplashRegionRects(grid, kMagenta);
    ASSERT_EQ(rects.Count(), 280u);
    EXPECT_EQ(rects[0].top, 279);
    EXPECT_EQ(rects[279].top, 0);
    EXPECT_EQ(rects[100].left, 0);
    EXPECT_EQ(rects[100].right, 500);
}

// A grid whose colours are fewer than width times height, or that has no pixels at all, gives no
// region. A picture that is all key gives an empty list, which is still a region.
TEST(SplashRegion, NoRegionUnlessEveryPixelWasRead)
{
    SplashPixelGrid whole = Grid({"#.", "##"});
    SplashPixelGrid nothing = whole;
    nothing.colours.clear();
    SplashPixelGrid shortRead = whole;
    shortRead.colours.resize(2);  // the top row only
    const SplashPixelGrid keyOnly = Grid({"..", ".."});
    struct Case {
        const char* name;
        SplashPixelGrid grid;
        bool region;
        std::size_t rects;
    } cases[] = {
        {"every pixel read", whole, true, 2},
        {"only key pixels: a region, empty", keyOnly, true, 0},
        {"no pixel read", nothing, false, 0},
        {"some rows missing", shortRead, false, 0},
        {"no picture", SplashPixelGrid{}, false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<SplashRectList> rects = SplashRegionRects(c.grid, kMagenta);
        ASSERT_EQ(rects.has_value(), c.region) << c.name;
        if (rects) {
            EXPECT_EQ(rects->Count(), c.rects) << c.name;
        }
    }
}

// Screen centring is (screen - size) / 2, with C++ division truncating toward zero: (1279 - 500) /
// 2 = 389 and (799 - 802) / 2 = -1. Owner centring adds the owner's left and top: 100 + (800 -
// 500) / 2 = 250 and 50 + (600 - 601) / 2 = 50. The screen bit wins over the owner bit. With
// neither bit, or the owner bit and no owner, the kept point comes back unchanged.
TEST(SplashPlacement, Position)
{
    const SplashRect owner = {100, 50, 900, 650};  // 800 x 600
    const SplashPoint kept = {7, 9};
    struct Case {
        const char* name;
        std::uint32_t style;
        int width, height, cx, cy;
        const SplashRect* owner;
        int x, y;
    } cases[] = {
        {"screen centre", SPLASH_CENTER_SCREEN, 500, 280, 1280, 770, &owner, 390, 245},
        {"screen centre of an odd difference rounds down", SPLASH_CENTER_SCREEN, 500, 280, 1279, 771, nullptr, 389, 245},
        {"wider than the screen truncates toward zero", SPLASH_CENTER_SCREEN, 802, 280, 799, 770, nullptr, -1, 245},
        {"taller than the screen", SPLASH_CENTER_SCREEN, 500, 903, 1280, 800, nullptr, 390, -51},
        {"owner centre", SPLASH_CENTER_PARENT, 500, 280, 1280, 770, &owner, 250, 210},
        {"owner smaller than the picture", SPLASH_CENTER_PARENT, 803, 601, 1280, 770, &owner, 99, 50},
        {"both bits: the screen wins", SPLASH_CENTER_SCREEN | SPLASH_CENTER_PARENT, 500, 280, 1280, 770, &owner,
         390, 245},
        {"neither bit: unchanged", SPLASH_FADE_IN | SPLASH_FADE_OUT, 500, 280, 1280, 770, &owner, 7, 9},
        {"owner centre without an owner: unchanged", SPLASH_CENTER_PARENT, 500, 280, 1280, 770, nullptr, 7, 9},
        {"the program's style 15", 15, 500, 280, 1280, 770, &owner, 390, 245},
    };
    for (const Case& c : cases) {
        const SplashPoint p = SplashPosition(c.style, c.width, c.height, c.cx, c.cy, c.owner, kept);
        EXPECT_EQ(p.x, c.x) << c.name;
        EXPECT_EQ(p.y, c.y) << c.name;
    }
}

// Each component must be non-negative, and only its low byte is used, the first argument going to
// the lowest byte: (0x1FF, 0x102, 0x7F03) gives 0x000302FF. On failure the output stays untouched.
TEST(SplashPlacement, TransparentColour)
{
    std::uint32_t colour = 0;
    ASSERT_TRUE(SplashTransparentColour(255, 0, 255, &colour));
    EXPECT_EQ(colour, kMagenta);
    ASSERT_TRUE(SplashTransparentColour(0x1FF, 0x102, 0x7F03, &colour)) << "low bytes only";
    EXPECT_EQ(colour, 0x000302FFu);
    colour = 42;
    EXPECT_FALSE(SplashTransparentColour(-1, 0, 255, &colour));
    EXPECT_FALSE(SplashTransparentColour(255, -1, 255, &colour));
    EXPECT_FALSE(SplashTransparentColour(255, 0, -1, &colour));
    EXPECT_EQ(colour, 42u);
}

// The shadow bit 0x20000 joins the base 0x808 only when asked for. The hiding messages hide only
// with SPLASH_HIDE_ON_INPUT; style 15 alone hides on none of them. The passing messages never
// hide, even under 0xFF.
TEST(SplashPlacement, ClassStyleAndInput)
{
    EXPECT_EQ(SplashClassStyle(false), 0x808u);
    EXPECT_EQ(SplashClassStyle(true), 0x20808u);

    const unsigned hiding[] = {0x100, 0x104, 0x201, 0x204, 0x207, 0xA1, 0xA4, 0xA7};
    const unsigned passing[] = {0x101, 0x105, 0x200, 0x202, 0x203, 0x205, 0x206, 0x208, 0x209, 0xA0, 0xA3, 0x102};
    for (unsigned m : hiding) {
        EXPECT_TRUE(SplashHidesOnInput(SPLASH_HIDE_ON_INPUT, m)) << std::hex << m;
        EXPECT_FALSE(SplashHidesOnInput(15, m)) << std::hex << m;
    }
    for (unsigned m : passing)
        EXPECT_FALSE(SplashHidesOnInput(0xFF, m)) << std::hex << m;
}

}  // namespace
