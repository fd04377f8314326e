// A floating pane's window is kept inside the work area: moved the least
// distance, cut to the work area when larger, left alone when inside.
#include "kit/docking/FloatPlacement.h"

#include <gtest/gtest.h>

namespace {

using kit::LayoutRect;

// One placement: the window before, the work area, and where KeepInWorkArea must put it.
struct Case {
    const char* name;
    LayoutRect window;
    LayoutRect workArea;
    LayoutRect expected;
};

// A 200-wide window at 1200..1400 overshoots 1280 by 120 and moves to 1080..1280, keeping its
// width. A 1100-wide window is cut to the 800-wide area. A window on a vanished display moves back
// on both axes into the bottom-right corner, and negative coordinates behave the same way.
const Case kCases[] = {
    {"inside stays", {100, 100, 300, 250}, {0, 0, 1280, 984}, {100, 100, 300, 250}},
    {"touching every edge stays", {0, 0, 1280, 984}, {0, 0, 1280, 984}, {0, 0, 1280, 984}},
    {"past the right edge", {1200, 100, 1400, 250}, {0, 0, 1280, 984}, {1080, 100, 1280, 250}},
    {"below a taskbar at the bottom", {100, 900, 300, 1050}, {0, 0, 1280, 984}, {100, 834, 300, 984}},
    {"above and left of a work area that starts late", {-50, -20, 150, 130}, {40, 30, 1280, 1024}, {40, 30, 240, 180}},
    {"on a display that went away", {2000, 1500, 2200, 1650}, {0, 0, 800, 570}, {600, 420, 800, 570}},
    {"wider than the work area", {-100, 50, 1000, 200}, {0, 0, 800, 570}, {0, 50, 800, 200}},
    {"taller than the work area", {10, -300, 210, 900}, {0, 0, 800, 570}, {10, 0, 210, 570}},
    {"a second display left of the first", {-900, 100, -700, 250}, {-1024, 0, 0, 738}, {-900, 100, -700, 250}},
    {"off the left of a second display", {-1100, 100, -900, 250}, {-1024, 0, 0, 738}, {-1024, 100, -824, 250}},
};

TEST(FloatPlacement, KeepsTheWindowInsideTheWorkArea)
{
    for (const Case& c : kCases) {
        LayoutRect got = kit::KeepInWorkArea(c.window, c.workArea);
        // Each edge is compared on its own so a failure names the case.
        EXPECT_EQ(got.left, c.expected.left) << c.name;
        EXPECT_EQ(got.top, c.expected.top) << c.name;
        EXPECT_EQ(got.right, c.expected.right) << c.name;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.name;
    }
}

TEST(FloatPlacement, AnEmptyWorkAreaLeavesTheWindowAlone)
{
    LayoutRect window{5000, 5000, 5200, 5150};
    // A zero work area gives nothing to keep within, so even a window far off every screen stays
    // put.
    LayoutRect got = kit::KeepInWorkArea(window, LayoutRect{0, 0, 0, 0});
    EXPECT_EQ(got.left, 5000);
    EXPECT_EQ(got.bottom, 5150);
}

}  // namespace
