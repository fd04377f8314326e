// The kit frame's minimum client size from its bars, panes and view strip.
#include "kit/FrameMinimum.h"

#include <gtest/gtest.h>

namespace {

using kit::DockLayout;
using kit::DockSide;
using kit::FrameMinimum;

// The main window: ribbon, caption bar, status bar; the "Folder List" on the
// left, then the log pane at the bottom.
DockLayout::State MainWindow()
{
    DockLayout::State state;
    state.topBars = {{146, true}, {24, true}};
    state.bottomBars = {{22, true}};
    state.panes = {{DockSide::kLeft, 200, true}, {DockSide::kBottom, 100, true}};
    state.splitterSize = 5;
    return state;
}

TEST(FrameMinimum, KeepsEveryVisibleBarAndPaneAndAStripOfTheView)
{
    const FrameMinimum minimum = FrameMinimum::Compute(MainWindow(), {120, 72}, 90);
    EXPECT_EQ(minimum.width, 200 + 5 + 120);
    EXPECT_EQ(minimum.height, 146 + 24 + 22 + 100 + 5 + 72);

    // At that size the layout gives every part its full size.
    const DockLayout::Result layout = DockLayout::Compute(MainWindow(), {0, 0, minimum.width, minimum.height});
    EXPECT_EQ(layout.panes[0].Width(), 200);
    EXPECT_EQ(layout.panes[1].Height(), 100);
    EXPECT_EQ(layout.centre.Width(), 120);
    EXPECT_EQ(layout.centre.Height(), 72);
    for (const auto& bar : layout.topBars) EXPECT_GT(bar.Height(), 0);
    EXPECT_EQ(layout.bottomBars[0].Height(), 22);
}

TEST(FrameMinimum, HiddenPartsTakeNoRoomAndTheBarsSetAFloor)
{
    DockLayout::State state = MainWindow();
    state.panes[0].visible = false;
    state.bottomBars[0].visible = false;
    state.panes.push_back({DockSide::kRight, 150, true});
    FrameMinimum minimum = FrameMinimum::Compute(state, {120, 72}, 90);
    EXPECT_EQ(minimum.width, 150 + 5 + 120);
    EXPECT_EQ(minimum.height, 146 + 24 + 100 + 5 + 72);

    minimum = FrameMinimum::Compute(DockLayout::State{}, {120, 72}, 300);
    EXPECT_EQ(minimum.width, 300);
    EXPECT_EQ(minimum.height, 72);

    // Nonsense sizes count as nothing.
    state = DockLayout::State{};
    state.topBars = {{-40, true}};
    state.panes = {{DockSide::kLeft, -10, true}};
    state.splitterSize = -3;
    minimum = FrameMinimum::Compute(state, {-1, -1}, -5);
    EXPECT_EQ(minimum.width, 0);
    EXPECT_EQ(minimum.height, 0);
}

}  // namespace
