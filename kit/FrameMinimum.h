// The smallest client area of a kit frame that still shows every visible
// bar at its height, every visible docked pane at its size and a strip of
// the view: what the frame gives the system as its minimum tracking size.
#pragma once

#include "kit/DockLayout.h"

namespace kit {

struct FrameMinimum {
    int width = 0;
    int height = 0;

    // view: the strip of the view that stays; barWidth: the narrowest the
    // full-width bars may become.
    static FrameMinimum Compute(const DockLayout::State& state, const FrameMinimum& view, int barWidth);
};

}  // namespace kit
