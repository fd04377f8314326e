/*
 * Exercises the docking geometry without windows: the area between the bars, where the guide
 * markers stand and which one lies under the pointer, which markers a pane may use, where a
 * release docks in each mode, and the preview and trial layout of a drop. All cases use a 1000 by
 * 700 client and the program's frame state, so the expected rectangles follow from the docking
 * area 0,144 to 1000,676.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProgramDockState.h"
#include "kit/docking/DockDrop.h"
#include "kit/docking/DockGuides.h"
#include "kit/docking/DockingMode.h"

namespace {

using kit::DockDrop;
using kit::DockGuides;
using kit::DockLayout;
using kit::DockMarker;
using kit::DockSide;
using kit::LayoutRect;

// The program's frame at 1000 x 700, with the frame's 5-pixel splitters.
DockLayout::State ProgramState()
{
    return ProgramDockState(100, 5);
}

const LayoutRect kClient{0, 0, 1000, 700};
// What the first test derives from kClient; the later tests use it directly.
const LayoutRect kArea{0, 144, 1000, 676};
constexpr unsigned kFolderListSides = 0x1000;  // the pane allows the left only
constexpr unsigned kLogSides = 0xF000;
constexpr unsigned kFrameSides = 0xF000;       // 0xE000, then 0x1000

TEST(DockGuides, DockAreaIsTheClientBetweenTheBars)
{
    DockLayout::Result r = DockLayout::Compute(ProgramState(), kClient);
    EXPECT_EQ(DockDrop::DockArea(r, kClient), kArea);
    DockLayout::State noBars = ProgramState();
    // Hiding the first top and first bottom bars widens the area to rows 24 to 700.
    noBars.topBars[0].visible = false;
    noBars.bottomBars[0].visible = false;
    EXPECT_EQ(DockDrop::DockArea(DockLayout::Compute(noBars, kClient), kClient), (LayoutRect{0, 24, 1000, 700}));
}

TEST(DockGuides, MarkersStandAtTheEdgesAndTheCrossInTheMiddle)
{
    // Markers are 32-pixel squares 8 pixels inside each border, centred on the area's middle
    // 500,410, where 410 = (144 + 676) / 2: the left one spans 8..40 by 394..426 and the cross is
    // the 96-pixel square 452..548 by 362..458.
    DockGuides::Layout g = DockGuides::Place(kArea, 300, 300);
    EXPECT_EQ(g.edges[0], (LayoutRect{8, 394, 40, 426}));     // left
    EXPECT_EQ(g.edges[1], (LayoutRect{484, 152, 516, 184}));  // top
    EXPECT_EQ(g.edges[2], (LayoutRect{960, 394, 992, 426}));  // right
    EXPECT_EQ(g.edges[3], (LayoutRect{484, 636, 516, 668}));  // bottom
    EXPECT_EQ(g.cross, (LayoutRect{452, 362, 548, 458}));
    // The arms are the four cells beside the cross's centre cell 484..516 by 394..426.
    EXPECT_EQ(g.arms[0], (LayoutRect{452, 394, 484, 426}));
    EXPECT_EQ(g.arms[1], (LayoutRect{484, 362, 516, 394}));
    EXPECT_EQ(g.arms[2], (LayoutRect{516, 394, 548, 426}));
    EXPECT_EQ(g.arms[3], (LayoutRect{484, 426, 516, 458}));

    // The cross only while the pointer is over the docking area; nothing for an empty area.
    EXPECT_TRUE(DockGuides::Place(kArea, 500, 100).cross.IsEmpty());
    // At y 100, above the area's top at 144, the edge markers stay while the cross goes.
    EXPECT_FALSE(DockGuides::Place(kArea, 500, 100).edges[0].IsEmpty());
    DockGuides::Layout none = DockGuides::Place(LayoutRect{0, 0, 0, 500}, 0, 0);
    for (const LayoutRect& r : none.edges) EXPECT_TRUE(r.IsEmpty());
    EXPECT_TRUE(none.cross.IsEmpty());
}

TEST(DockGuides, MarkerUnderThePointer)
{
    struct Row {
        int x, y;
        DockMarker marker;
    };
    // Rectangles exclude their right and bottom: 39,425 still hits the left marker, 40,425 and
    // 500,668 do not.
    const Row rows[] = {
        {8, 394, DockMarker::kEdgeLeft},      {39, 425, DockMarker::kEdgeLeft},   {40, 425, DockMarker::kNone},
        {7, 400, DockMarker::kNone},          {500, 160, DockMarker::kEdgeTop},   {991, 410, DockMarker::kEdgeRight},
        {500, 667, DockMarker::kEdgeBottom},  {500, 668, DockMarker::kNone},      {460, 410, DockMarker::kCrossLeft},
        {500, 370, DockMarker::kCrossTop},    {540, 410, DockMarker::kCrossRight}, {500, 450, DockMarker::kCrossBottom},
        {500, 410, DockMarker::kNone},        // the plate in the middle docks nowhere
        {455, 365, DockMarker::kNone},        // a corner of the cross
        {300, 300, DockMarker::kNone},
    };
    for (const Row& row : rows) {
        DockGuides::Layout g = DockGuides::Place(kArea, row.x, row.y);
        EXPECT_EQ(DockGuides::MarkerAt(g, row.x, row.y), row.marker) << row.x << "," << row.y;
    }
}

TEST(DockGuides, EnabledMarkersForEachPane)
{
    const DockMarker all[] = {DockMarker::kEdgeLeft,  DockMarker::kEdgeTop,   DockMarker::kEdgeRight,
                              DockMarker::kEdgeBottom, DockMarker::kCrossLeft, DockMarker::kCrossTop,
                              DockMarker::kCrossRight, DockMarker::kCrossBottom};
    // The expected values match a bitwise AND of the pane's and the frame's sides, as 0x1000 with
    // 0xE000 gives 0.
    unsigned folder = DockGuides::EnabledSides(kFolderListSides, kFrameSides);
    unsigned log = DockGuides::EnabledSides(kLogSides, kFrameSides);
    EXPECT_EQ(folder, 0x1000u);
    EXPECT_EQ(log, 0xF000u);
    for (DockMarker m : all) {
        bool left = m == DockMarker::kEdgeLeft || m == DockMarker::kCrossLeft;
        EXPECT_EQ(DockGuides::IsEnabled(m, folder), left) << static_cast<int>(m);
        EXPECT_TRUE(DockGuides::IsEnabled(m, log)) << static_cast<int>(m);
    }
    EXPECT_FALSE(DockGuides::IsEnabled(DockMarker::kNone, log));
    // The frame's sides count as well as the pane's.
    EXPECT_EQ(DockGuides::EnabledSides(kLogSides, 0xE000), 0xE000u);
    EXPECT_EQ(DockGuides::EnabledSides(kFolderListSides, 0xE000), 0u);
}

// A release at each point, for each pane and each mode: docked where, or floating.
TEST(DockGuides, DropResults)
{
    struct Row {
        const char* name;
        unsigned mode;
        unsigned sides;
        int x, y;
        bool docks;
        DockSide side;
        int order;
    };
    // Smart mode docks on markers only; standard mode docks only near an edge, so the same marker
    // point floats there.
    const unsigned smart = kit::kDockSmart | kit::kDockImmediate;
    const unsigned standard = kit::kDockStandard;
    const int inner = DockDrop::kInnermost;
    // A disabled marker floats rather than picking another side; the corner 6,673 lies 6 from the
    // left and 3 from the bottom at 676, so the bottom wins.
    const Row rows[] = {
        {"folder, left edge marker", smart, kFolderListSides, 20, 410, true, DockSide::kLeft, 0},
        {"folder, left arm", smart, kFolderListSides, 460, 410, true, DockSide::kLeft, inner},
        {"folder, disabled right marker floats", smart, kFolderListSides, 970, 410, false, {}, 0},
        {"folder, disabled top arm floats", smart, kFolderListSides, 500, 370, false, {}, 0},
        {"folder, nowhere floats", smart, kFolderListSides, 300, 300, false, {}, 0},
        {"folder, left band without guides floats", smart, kFolderListSides, 2, 300, false, {}, 0},
        {"log, bottom marker", smart, kLogSides, 500, 650, true, DockSide::kBottom, 0},
        {"log, right arm", smart, kLogSides, 540, 410, true, DockSide::kRight, inner},
        {"log, top marker", smart, kLogSides, 500, 160, true, DockSide::kTop, 0},
        {"standard: folder at the left edge", standard, kFolderListSides, 10, 300, true, DockSide::kLeft, 0},
        {"standard: folder at the right edge floats", standard, kFolderListSides, 995, 300, false, {}, 0},
        {"standard: no guides, the left marker floats", standard, kFolderListSides, 30, 410, false, {}, 0},
        {"standard: log at the top edge", standard, kLogSides, 500, 150, true, DockSide::kTop, 0},
        {"standard: log in a corner takes the nearer edge", standard, kLogSides, 6, 673, true, DockSide::kBottom, 0},
        {"standard: log in the middle floats", standard, kLogSides, 500, 410, false, {}, 0},
        {"standard: over the ribbon floats", standard, kLogSides, 500, 100, false, {}, 0},
    };
    for (const Row& row : rows) {
        DockDrop::Place place;
        bool docks = DockDrop::PlaceAt(row.mode, kArea, row.x, row.y, row.sides, &place);
        EXPECT_EQ(docks, row.docks) << row.name;
        // Side and order are compared only when both agree the pane docks.
        if (docks && row.docks) {
            EXPECT_EQ(place.side, row.side) << row.name;
            EXPECT_EQ(place.order, row.order) << row.name;
        }
    }
}

// The preview is the pane's rectangle in the layout after the drop, at the
// size it last had docked.
TEST(DockGuides, PreviewAndTrialLayout)
{
    // from indexes the moved pane in s.panes; -1 stands for a floating pane that the trial
    // appends.
    DockLayout::State s = ProgramState();
    struct Row {
        const char* name;
        int from;
        DockDrop::Place place;
        int size;
        LayoutRect preview;
        int index;
    };
    // Inside the log the folder list ends at 571; the log placed innermost at the top starts at
    // 205, past the folder list's 200 and the 5-pixel splitter; a 5000 request is cut to 963 so
    // the view keeps its minimum.
    const Row rows[] = {
        {"folder list back to the left edge", 0, {DockSide::kLeft, 0}, 200, {0, 144, 200, 676}, 0},
        {"folder list left, inside the log", 0, {DockSide::kLeft, DockDrop::kInnermost}, 200, {0, 144, 200, 571}, 1},
        {"log to the right edge, outermost", 1, {DockSide::kRight, 0}, 100, {900, 144, 1000, 676}, 0},
        {"log to the top, innermost", 1, {DockSide::kTop, DockDrop::kInnermost}, 100, {205, 144, 1000, 244}, 1},
        {"a floating pane docked at the bottom edge", -1, {DockSide::kBottom, 0}, 100, {0, 576, 1000, 676}, 0},
        {"size larger than the room leaves the view its minimum", 1, {DockSide::kLeft, 0}, 5000, {0, 144, 963, 676}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int index = -1;
        // Trial returns a changed copy of the state and reports the moved pane's slot through
        // index: 0 for the outermost rows here, 1 for the innermost.
        DockLayout::State trial = DockDrop::Trial(s, row.from, row.place, row.size, &index);
        EXPECT_EQ(index, row.index);
        // A docked pane moves, so the count stays; a floating one adds a pane.
        EXPECT_EQ(trial.panes.size(), row.from >= 0 ? s.panes.size() : s.panes.size() + 1);
        EXPECT_EQ(trial.panes[static_cast<size_t>(index)].side, row.place.side);
        EXPECT_EQ(DockDrop::Preview(s, row.from, row.place, row.size, kClient), row.preview);
        // The trial lays out exactly what the preview showed.
        EXPECT_EQ(DockLayout::Compute(trial, kClient).panes[static_cast<size_t>(index)], row.preview);
    }
}

TEST(DockGuides, FloatingWindowIsSmall)
{
    // The size is clamped with the given point as top-left: 200 by 532 becomes 200 by 300, 795 by
    // 100 becomes 400 by 100, 0 by 0 becomes 120 by 80.
    EXPECT_EQ(DockDrop::FloatingRect(200, 532, 50, 60), (LayoutRect{50, 60, 250, 360}));
    EXPECT_EQ(DockDrop::FloatingRect(795, 100, 0, 0), (LayoutRect{0, 0, 400, 100}));
    EXPECT_EQ(DockDrop::FloatingRect(0, 0, 0, 0), (LayoutRect{0, 0, 120, 80}));
}

}  // namespace
