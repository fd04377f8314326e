// The smallest a kit frame may become. The floors are the layout's own: every
// visible bar at its height, every visible docked pane at the least a splitter
// drag leaves it, the view at the least a drag leaves it. Panes above their
// floor give way when the window is smaller, so a window always fits the work
// area, whatever size its panes were dragged to.
#pragma once

#include "kit/docking/DockLayout.h"

namespace kit {

struct FrameMinimum {
    int width = 0;
    int height = 0;

    // The smallest client area; barWidth: the narrowest the full-width bars may become.
    static FrameMinimum Compute(const DockLayout::State& state, int barWidth);
    // The minimum tracking size of a window whose borders take frame, never
    // more than the work area.
    static FrameMinimum Track(const FrameMinimum& client, const FrameMinimum& frame, const FrameMinimum& workArea);
};

}  // namespace kit
