/*
 * Checks kit::DockLayout, which turns a dock state and a client rectangle into one rectangle each
 * for every bar, pane, splitter and the centre view. The state holds top and bottom bars, panes
 * docked to sides in order, a splitter size and floors for the view and the panes. Compute places
 * the bars first, then each pane takes its side of whatever room the earlier panes left, with its
 * splitter on the inner edge. SplitterAt and DragSize read a Result from Compute, so a drag needs
 * the layout of the same state first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProgramDockState.h"
#include "kit/docking/DockLayout.h"

namespace {

using kit::DockLayout;
using kit::DockSide;
using kit::LayoutRect;

// The shared program frame with a 150-high log and 4-pixel splitters, which the numbers in
// ProgramFrame and the drag tests rely on.
DockLayout::State ProgramState()
{
    return ProgramDockState(150, 4);
}

TEST(DockLayout, ProgramFrame)
{
    // The bars take 0..144 and 676..700, and the left pane's 200 leaves x from 204 for the rest.
    // The log's 150 sits at 526..676 with its splitter just above it, so the view ends at 522.
    DockLayout::Result r = DockLayout::Compute(ProgramState(), {0, 0, 1000, 700});
    EXPECT_EQ(r.topBars[0], (LayoutRect{0, 0, 1000, 120}));
    EXPECT_EQ(r.topBars[1], (LayoutRect{0, 120, 1000, 144}));
    EXPECT_EQ(r.bottomBars[0], (LayoutRect{0, 676, 1000, 700}));
    // The pane docked first takes the whole height between the bars...
    EXPECT_EQ(r.panes[0], (LayoutRect{0, 144, 200, 676}));
    EXPECT_EQ(r.splitters[0], (LayoutRect{200, 144, 204, 676}));
    // ...the one docked after it only what is left beside it.
    EXPECT_EQ(r.panes[1], (LayoutRect{204, 526, 1000, 676}));
    EXPECT_EQ(r.splitters[1], (LayoutRect{204, 522, 1000, 526}));
    EXPECT_EQ(r.centre, (LayoutRect{204, 144, 1000, 522}));
}

// One table row: the expected panes are in the state's order, and an empty expected pane only has
// to come out empty.
struct Case {
    const char* name;
    DockLayout::State state;
    LayoutRect client;
    std::vector<LayoutRect> panes;
    LayoutRect centre;
};

// Sets 4-pixel splitters and a 20 x 20 view floor, and leaves minPane at the State default.
DockLayout::State With(std::vector<DockLayout::Pane> panes, std::vector<DockLayout::Bar> top = {},
                       std::vector<DockLayout::Bar> bottom = {})
{
    DockLayout::State s;
    s.topBars = std::move(top);
    s.bottomBars = std::move(bottom);
    s.panes = std::move(panes);
    s.splitterSize = 4;
    s.minCentreWidth = 20;
    s.minCentreHeight = 20;
    return s;
}

TEST(DockLayout, Table)
{
    // In the first case each pane cuts its side from the room left: right 400..500, top across the
    // remaining 396, left below that, bottom between the two splitters. The narrow cases show the
    // pane giving way: 150 - 4 - 20 = 126 and 25 - 4 - 20 = 1. At 10 wide the result is below
    // zero, so the pane and its splitter vanish.
    const Case cases[] = {
        {"every side, in docking order", With({{DockSide::kRight, 100}, {DockSide::kTop, 50}, {DockSide::kLeft, 80}, {DockSide::kBottom, 60}}),
         {0, 0, 500, 400},
         {{400, 0, 500, 400}, {0, 0, 396, 50}, {0, 54, 80, 400}, {84, 340, 396, 400}},
         {84, 54, 396, 336}},
        {"hidden pane keeps no splitter", With({{DockSide::kLeft, 100, false}, {DockSide::kBottom, 60}}),
         {0, 0, 500, 400},
         {{0, 0, 0, 0}, {0, 340, 500, 400}},
         {0, 0, 500, 336}},
        {"client not at the origin", With({{DockSide::kLeft, 100}}, {{30, true}}),
         {10, 20, 510, 420},
         {{10, 50, 110, 420}},
         {114, 50, 510, 420}},
        {"hidden bar takes no room", With({{DockSide::kLeft, 100}}, {{120, true}, {24, false}}, {{24, true}}),
         {0, 0, 500, 400},
         {{0, 120, 100, 376}},
         {104, 120, 500, 376}},
        {"narrow window shrinks the pane, not the view", With({{DockSide::kLeft, 200}}),
         {0, 0, 150, 100},
         {{0, 0, 126, 100}},
         {130, 0, 150, 100}},
        {"window narrower than the view's minimum: the pane and its splitter go", With({{DockSide::kLeft, 200}}),
         {0, 0, 10, 100},
         {{0, 0, 0, 0}},
         {0, 0, 10, 100}},
        {"one pixel of pane is still laid out", With({{DockSide::kLeft, 200}}),
         {0, 0, 25, 100},
         {{0, 0, 1, 100}},
         {5, 0, 25, 100}},
        {"window narrower than the splitter", With({{DockSide::kLeft, 200}}),
         {0, 0, 3, 100},
         {{0, 0, 0, 0}},
         {0, 0, 3, 100}},
        {"bars taller than the window", With({{DockSide::kBottom, 50}}, {{120, true}}, {{24, true}}),
         {0, 0, 300, 100},
         {{0, 0, 0, 0}},
         {0, 100, 300, 100}},
        {"inverted client counts as empty", With({{DockSide::kLeft, 50}}),
         {100, 100, 50, 50},
         {{100, 100, 100, 100}},
         {100, 100, 100, 100}},
        {"negative size lays out nothing", With({{DockSide::kTop, -40}}),
         {0, 0, 200, 200},
         {{0, 0, 0, 0}},
         {0, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockLayout::Result r = DockLayout::Compute(c.state, c.client);
        ASSERT_EQ(r.panes.size(), c.panes.size());
        for (size_t i = 0; i < c.panes.size(); ++i) {
            // Empty rectangles may carry any coordinates, so an expected empty is matched with
            // IsEmpty rather than equality.
            if (c.panes[i].IsEmpty()) {
                EXPECT_TRUE(r.panes[i].IsEmpty()) << i << " " << r.panes[i];
            } else {
                EXPECT_EQ(r.panes[i], c.panes[i]) << i;
            }
        }
        EXPECT_EQ(r.centre, c.centre);
        // Splitters and paneRoom keep one entry per pane even when the pane is hidden or squeezed
        // away, so their indices line up with State::panes.
        EXPECT_EQ(r.splitters.size(), r.panes.size());
        EXPECT_EQ(r.paneRoom.size(), r.panes.size());
    }
}

// The product is taken in 64 bits so it cannot overflow int, and an empty rectangle counts 0
// whatever its coordinates.
long long Area(const LayoutRect& r)
{
    return r.IsEmpty() ? 0 : static_cast<long long>(r.Width()) * r.Height();
}

bool Inside(const LayoutRect& inner, const LayoutRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Edges are half-open, so neighbours that share a border do not overlap, and an empty rectangle
// overlaps nothing.
bool Overlap(const LayoutRect& a, const LayoutRect& b)
{
    return !a.IsEmpty() && !b.IsEmpty() && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

// At any window size the rectangles tile the client area: inside it, never
// overlapping, together covering it exactly.
TEST(DockLayout, RectanglesTileTheClientAtEverySize)
{
    DockLayout::State s = ProgramState();
    s.panes.push_back({DockSide::kRight, 90, true});
    s.panes.push_back({DockSide::kTop, 40, true});
    // The sizes sit around thresholds: 200 and 204 are the left pane with and without its
    // splitter, and 236 adds the view's 32. For heights, 143 falls one short of the top bars' 144
    // and 168 is all three bars.
    for (int w : {0, 1, 3, 50, 199, 200, 204, 236, 237, 400, 1280}) {
        for (int h : {0, 2, 100, 143, 168, 300, 800}) {
            LayoutRect client{0, 0, w, h};
            DockLayout::Result r = DockLayout::Compute(s, client);
            std::vector<LayoutRect> all = r.topBars;
            all.insert(all.end(), r.bottomBars.begin(), r.bottomBars.end());
            all.insert(all.end(), r.panes.begin(), r.panes.end());
            all.insert(all.end(), r.splitters.begin(), r.splitters.end());
            all.push_back(r.centre);
            long long sum = 0;
            for (size_t i = 0; i < all.size(); ++i) {
                // Either shown with a positive size or not shown at all.
                EXPECT_TRUE(all[i].IsEmpty() || (all[i].Width() > 0 && all[i].Height() > 0))
                    << w << "x" << h << " #" << i;
                EXPECT_GE(all[i].Width(), 0) << w << "x" << h << " #" << i;
                EXPECT_GE(all[i].Height(), 0) << w << "x" << h << " #" << i;
                if (!all[i].IsEmpty()) {
                    EXPECT_TRUE(Inside(all[i], client)) << w << "x" << h << " #" << i << " " << all[i];
                }
                for (size_t j = i + 1; j < all.size(); ++j) {
                    EXPECT_FALSE(Overlap(all[i], all[j])) << w << "x" << h << " #" << i << " #" << j;
                }
                sum += Area(all[i]);
            }
            // No overlaps plus a total area equal to the client's means the pieces cover it with
            // no gap.
            EXPECT_EQ(sum, Area(client)) << w << "x" << h;
        }
    }
}

TEST(DockLayout, SplitterAt)
{
    // Splitter 0 spans x 200..204 and y 144..676, and splitter 1 spans x 204..1000 and y 522..526.
    // Right and bottom edges are exclusive, so 204 and 526 miss, and -1 means no splitter.
    DockLayout::Result r = DockLayout::Compute(ProgramState(), {0, 0, 1000, 700});
    struct {
        int x, y, pane;
    } const cases[] = {
        {200, 300, 0}, {203, 144, 0}, {204, 300, -1}, {199, 300, -1},
        {500, 522, 1}, {999, 525, 1}, {500, 526, -1}, {500, 400, -1},
        {201, 143, -1},  // the caption bar above
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DockLayout::SplitterAt(r, c.x, c.y), c.pane) << c.x << "," << c.y;
    }
}

TEST(DockLayout, DragSizeFollowsThePointerWithinLimits)
{
    // The result is start plus the pointer move on the pane's axis, signed so that moving away
    // from the pane's side grows it. It is clamped to minPane below and to room minus splitter
    // minus the view's 32 above.
    DockLayout::State s = ProgramState();
    s.panes.push_back({DockSide::kRight, 100, true});
    s.panes.push_back({DockSide::kTop, 60, true});
    DockLayout::Result r = DockLayout::Compute(s, {0, 0, 1000, 700});
    // Room: left 1000 wide; bottom 532 high beside it; right 796 wide; top 378 high.
    struct {
        int pane, start, dx, dy, expected;
    } const cases[] = {
        {0, 200, 50, 999, 250},     // left: only x counts
        {0, 200, -190, 0, 24},      // not below the pane minimum
        {0, 200, 5000, 0, 964},     // 1000 - splitter 4 - view 32
        {1, 150, 0, -30, 180},      // bottom: dragging up grows it
        {1, 150, 0, 100, 50},
        {1, 150, 0, -1000, 496},    // 532 - 4 - 32
        {2, 100, -20, 0, 120},      // right: dragging left grows it
        {2, 100, 200, 0, 24},
        {3, 60, 0, 15, 75},         // top: dragging down grows it
        {3, 60, 0, 900, 342},       // 378 - 4 - 32
        {7, 60, 10, 10, 60},        // no such pane: unchanged
        {-1, 60, 10, 10, 60},
    };
    for (const auto& c : cases) {
        // The start comes from the caller, not the state, and an index outside the panes returns
        // it unchanged.
        EXPECT_EQ(DockLayout::DragSize(s, r, c.pane, c.start, c.dx, c.dy), c.expected)
            << "pane " << c.pane << " d " << c.dx << "," << c.dy;
    }
}

TEST(DockLayout, DragInRoomSmallerThanTheMinimumGivesWhatFits)
{
    DockLayout::State s = ProgramState();
    // When the ceiling is under the floor the ceiling wins, so a drag either way from a start of
    // 10 yields the same 14.
    DockLayout::Result r = DockLayout::Compute(s, {0, 0, 50, 700});
    // 50 - 4 - 32 = 14 is all there is, below the 24 minimum.
    EXPECT_EQ(DockLayout::DragSize(s, r, 0, 10, -100, 0), 14);
    EXPECT_EQ(DockLayout::DragSize(s, r, 0, 10, 100, 0), 14);
}

TEST(DockLayout, Alignment)
{
    // With several side bits set, the first of left, top, right and bottom wins; with none set the
    // call reports false.
    struct {
        unsigned bits;
        bool ok;
        DockSide side;
    } const cases[] = {
        {0x1000, true, DockSide::kLeft},
        {0x2000, true, DockSide::kTop},
        {0x4000, true, DockSide::kRight},
        {0x8000, true, DockSide::kBottom},
        {0xE000, true, DockSide::kTop},       // top, right and bottom: top comes first
        {0xF000, true, DockSide::kLeft},      // any side: left
        {0x50C01400, true, DockSide::kLeft},  // the folder list's window style
        {0x52008208, true, DockSide::kBottom},// the log pane's window style
        {0x0F00, false, DockSide::kLeft},
        {0, false, DockSide::kLeft},
    };
    for (const auto& c : cases) {
        DockSide side = DockSide::kLeft;
        EXPECT_EQ(kit::SideFromAlignment(c.bits, &side), c.ok) << std::hex << c.bits;
        if (c.ok) {
            EXPECT_EQ(side, c.side) << std::hex << c.bits;
            // Round trip: the side's own alignment bit must be among the input bits.
            EXPECT_NE(kit::AlignmentOfSide(side) & c.bits, 0u);
        }
    }
}

}  // namespace
