#include "kit/FrameMinimum.h"

#include <algorithm>

namespace kit {

FrameMinimum FrameMinimum::Compute(const DockLayout::State& state, const FrameMinimum& view, int barWidth)
{
    FrameMinimum minimum;
    minimum.width = std::max(0, view.width);
    minimum.height = std::max(0, view.height);
    for (const auto* bars : {&state.topBars, &state.bottomBars})
        for (const DockLayout::Bar& bar : *bars)
            if (bar.visible) minimum.height += std::max(0, bar.height);
    // Each pane lies outside the ones docked after it and the view: the
    // sizes across the window add up along each direction.
    for (const DockLayout::Pane& pane : state.panes) {
        if (!pane.visible) continue;
        const int extent = std::max(0, pane.size) + std::max(0, state.splitterSize);
        (IsHorizontalSide(pane.side) ? minimum.height : minimum.width) += extent;
    }
    minimum.width = std::max(minimum.width, barWidth);
    return minimum;
}

}  // namespace kit
