#include "kit/frame/FrameMinimum.h"

#include <algorithm>

namespace kit {

FrameMinimum FrameMinimum::Compute(const DockLayout::State& state, int barWidth)
{
    FrameMinimum minimum;
    minimum.width = std::max(0, state.minCentreWidth);
    minimum.height = std::max(0, state.minCentreHeight);
    for (const auto* bars : {&state.topBars, &state.bottomBars})
        for (const DockLayout::Bar& bar : *bars)
            if (bar.visible) minimum.height += std::max(0, bar.height);
    // Each pane lies outside the ones docked after it and the view: the
    // floors across the window add up along each direction. A pane smaller
    // than the drag's floor keeps its own size.
    for (const DockLayout::Pane& pane : state.panes) {
        if (!pane.visible || pane.size <= 0) continue;
        const int extent = std::min(pane.size, std::max(0, state.minPane)) + std::max(0, state.splitterSize);
        (IsHorizontalSide(pane.side) ? minimum.height : minimum.width) += extent;
    }
    minimum.width = std::max(minimum.width, barWidth);
    return minimum;
}

FrameMinimum FrameMinimum::Track(const FrameMinimum& client, const FrameMinimum& frame, const FrameMinimum& workArea)
{
    // Caption buttons and the status bar stay on the screen: the floors give
    // way to the work area, not the window to the floors.
    FrameMinimum track;
    track.width = std::max(0, client.width) + std::max(0, frame.width);
    track.height = std::max(0, client.height) + std::max(0, frame.height);
    if (workArea.width > 0) track.width = std::min(track.width, workArea.width);
    if (workArea.height > 0) track.height = std::min(track.height, workArea.height);
    return track;
}

}  // namespace kit
