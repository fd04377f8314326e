// The kit frame's minimum size: the same floors as the layout and the
// splitter drags, panes giving way, and never more than the work area.
#include "kit/frame/FrameMinimum.h"

#include <gtest/gtest.h>

#include "tests/kit/docking/ProgramDockState.h"  // the printer of LayoutRect

namespace {

using kit::DockLayout;
using kit::DockSide;
using kit::FrameMinimum;
using kit::LayoutRect;

// The main window: ribbon, caption bar, status bar; the "Folder List" on the
// left, then the log pane at the bottom; the view keeps 120 x 96.
DockLayout::State MainWindow(int folderWidth = 200, int logHeight = 100)
{
    DockLayout::State state;
    state.topBars = {{146, true}, {24, true}};
    state.bottomBars = {{22, true}};
    state.panes = {{DockSide::kLeft, folderWidth, true}, {DockSide::kBottom, logHeight, true}};
    state.splitterSize = 5;
    state.minCentreWidth = 120;
    state.minCentreHeight = 96;
    state.minPane = 24;
    return state;
}

TEST(FrameMinimum, KeepsEveryBarEveryPaneAtItsFloorAndTheView)
{
    const FrameMinimum minimum = FrameMinimum::Compute(MainWindow(), 90);
    EXPECT_EQ(minimum.width, 24 + 5 + 120);
    EXPECT_EQ(minimum.height, 146 + 24 + 22 + 24 + 5 + 96);

    // At that size the panes have given way to their floor and the view has its minimum.
    const DockLayout::Result layout = DockLayout::Compute(MainWindow(), {0, 0, minimum.width, minimum.height});
    EXPECT_EQ(layout.panes[0].Width(), 24);
    EXPECT_EQ(layout.panes[1].Height(), 24);
    EXPECT_EQ(layout.centre.Width(), 120);
    EXPECT_EQ(layout.centre.Height(), 96);
    EXPECT_EQ(layout.topBars[0].Height(), 146);
    EXPECT_EQ(layout.topBars[1].Height(), 24);
    EXPECT_EQ(layout.bottomBars[0].Height(), 22);
}

TEST(FrameMinimum, HiddenPartsTakeNoRoomSmallPanesKeepTheirSizeAndTheBarsSetAFloor)
{
    DockLayout::State state = MainWindow(200, 10);
    state.panes[0].visible = false;
    state.bottomBars[0].visible = false;
    state.panes.push_back({DockSide::kRight, 150, true});
    state.panes.push_back({DockSide::kTop, 0, true});  // no size: not laid out, no splitter
    FrameMinimum minimum = FrameMinimum::Compute(state, 90);
    EXPECT_EQ(minimum.width, 24 + 5 + 120);
    EXPECT_EQ(minimum.height, 146 + 24 + 10 + 5 + 96);

    minimum = FrameMinimum::Compute(MainWindow(), 300);
    EXPECT_EQ(minimum.width, 300);

    // Nonsense sizes count as nothing.
    state = DockLayout::State{};
    state.topBars = {{-40, true}};
    state.panes = {{DockSide::kLeft, -10, true}};
    state.splitterSize = -3;
    state.minCentreWidth = -1;
    state.minCentreHeight = -1;
    minimum = FrameMinimum::Compute(state, -5);
    EXPECT_EQ(minimum.width, 0);
    EXPECT_EQ(minimum.height, 0);
}

// Each splitter dragged as far as it goes in a client area: the window's
// minimum still fits that area, and at every size between the two the panes
// give way while the view keeps its minimum.
TEST(FrameMinimum, ASplitterAtItsLimitLeavesAMinimumThatFitsAndPanesThatGiveWay)
{
    struct Case {
        const char* name;
        int pane;
        int dx, dy;
        LayoutRect client;
    } const cases[] = {
        {"Folder List to the right edge, maximised", 0, 5000, 0, {0, 0, 1274, 794}},
        {"log pane to the top, maximised", 1, 0, -5000, {0, 0, 1274, 794}},
        {"Folder List to the right edge, restored", 0, 5000, 0, {0, 0, 954, 574}},
        {"log pane to the top, restored", 1, 0, -5000, {0, 0, 954, 574}},
        {"both, on a small screen", 0, 5000, -5000, {0, 0, 794, 594}},
    };
    for (const Case& c : cases) {
        DockLayout::State state = MainWindow();
        for (int pane : {c.pane, c.dx && c.dy ? 1 : c.pane}) {
            const DockLayout::Result before = DockLayout::Compute(state, c.client);
            state.panes[pane].size = DockLayout::DragSize(state, before, pane, state.panes[pane].size, c.dx, c.dy);
        }
        const DockLayout::Result dragged = DockLayout::Compute(state, c.client);
        EXPECT_TRUE(dragged.centre.Width() == 120 || dragged.centre.Height() == 96) << c.name;

        const FrameMinimum minimum = FrameMinimum::Compute(state, 90);
        EXPECT_LE(minimum.width, c.client.Width()) << c.name;
        EXPECT_LE(minimum.height, c.client.Height()) << c.name;
        for (int w = minimum.width; w <= c.client.Width(); w += 37) {
            for (int h = minimum.height; h <= c.client.Height(); h += 29) {
                const DockLayout::Result r = DockLayout::Compute(state, {0, 0, w, h});
                ASSERT_GE(r.centre.Width(), 120) << c.name << " " << w << "x" << h;
                ASSERT_GE(r.centre.Height(), 96) << c.name << " " << w << "x" << h;
                ASSERT_GE(r.panes[0].Width(), 24) << c.name << " " << w << "x" << h;
                ASSERT_GE(r.panes[1].Height(), 24) << c.name << " " << w << "x" << h;
            }
        }
    }
}

TEST(FrameMinimum, TheTrackingSizeAddsTheBordersAndStaysWithinTheWorkArea)
{
    struct Case {
        FrameMinimum client, frame, workArea, expected;
    } const cases[] = {
        {{149, 317}, {6, 6}, {1280, 800}, {155, 323}},
        {{1400, 900}, {6, 6}, {1280, 800}, {1280, 800}},  // floors wider and higher than the screen
        {{700, 500}, {8, 30}, {800, 530}, {708, 530}},
        {{700, 500}, {6, 6}, {0, 0}, {706, 506}},  // no work area known: nothing to keep within
    };
    for (const Case& c : cases) {
        const FrameMinimum track = FrameMinimum::Track(c.client, c.frame, c.workArea);
        EXPECT_EQ(track.width, c.expected.width) << c.client.width << "x" << c.client.height;
        EXPECT_EQ(track.height, c.expected.height) << c.client.width << "x" << c.client.height;
    }
}

}  // namespace
