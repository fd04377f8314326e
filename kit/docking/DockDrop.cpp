/*
 * Turns a release under the pointer into a docking place, then builds a trial copy of the dock
 * state with the dragged pane moved there and lays it out to get the preview rectangle. PlaceAt
 * picks the place from the guide markers or from the edge bands. Trial and Preview copy the state
 * they are given and never change it, so a drag can preview many times before anything is docked.
 */
#include "kit/docking/DockDrop.h"

#include <algorithm>

#include "kit/docking/DockingMode.h"

namespace kit {

bool DockDrop::PlaceOfMarker(DockMarker marker, Place* place)
{
    DockSide side;
    if (!SideOfMarker(marker, &side)) return false;
    place->side = side;
    // Trial clamps the order to the pane count, so kInnermost puts a cross-arm drop last, just
    // outside the view.
    place->order = IsEdgeMarker(marker) ? 0 : kInnermost;
    return true;
}

bool DockDrop::PlaceAt(unsigned dockingMode, const LayoutRect& dockArea, int x, int y, unsigned enabledSides,
                       Place* place)
{
    if (dockingMode & kDockSmart) {
        DockMarker marker = DockGuides::MarkerAt(DockGuides::Place(dockArea, x, y), x, y);
        return DockGuides::IsEnabled(marker, enabledSides) && PlaceOfMarker(marker, place);
    }
    DockSide side;
    if (!DockGuides::EdgeAt(dockArea, x, y, enabledSides, &side)) return false;
    place->side = side;
    place->order = 0;
    return true;
}

DockLayout::State DockDrop::Trial(const DockLayout::State& state, int from, const Place& place, int size, int* index)
{
    DockLayout::State trial = state;
    if (from >= 0 && from < static_cast<int>(trial.panes.size())) {
        // The dragged pane comes out before the insert: with three panes, from 0 and order 5, two
        // remain and it lands at index 2.
        trial.panes.erase(trial.panes.begin() + from);
    }
    int at = std::clamp(place.order, 0, static_cast<int>(trial.panes.size()));
    trial.panes.insert(trial.panes.begin() + at, DockLayout::Pane{place.side, std::max(0, size), true});
    if (index) *index = at;
    return trial;
}

LayoutRect DockDrop::Preview(const DockLayout::State& state, int from, const Place& place, int size,
                             const LayoutRect& client)
{
    int index = 0;
    DockLayout::State trial = Trial(state, from, place, size, &index);
    // Compute pushes one rectangle for each pane, so the index from Trial is always in range here.
    return DockLayout::Compute(trial, client).panes[static_cast<size_t>(index)];
}

LayoutRect DockDrop::DockArea(const DockLayout::Result& layout, const LayoutRect& client)
{
    LayoutRect area = client;
    for (const LayoutRect& bar : layout.topBars) {
        if (!bar.IsEmpty()) area.top = std::max(area.top, bar.bottom);
    }
    for (const LayoutRect& bar : layout.bottomBars) {
        if (!bar.IsEmpty()) area.bottom = std::min(area.bottom, bar.top);
    }
    // Keeps the width and height from going negative when the bars or the client leave no room.
    area.bottom = std::max(area.top, area.bottom);
    area.right = std::max(area.left, area.right);
    return area;
}

LayoutRect DockDrop::FloatingRect(int width, int height, int left, int top)
{
    // Each side is clamped on its own, so a 1000 x 50 pane floats as 400 x 80.
    int w = std::clamp(width, kFloatMinWidth, kFloatMaxWidth);
    int h = std::clamp(height, kFloatMinHeight, kFloatMaxHeight);
    return LayoutRect{left, top, left + w, top + h};
}

}  // namespace kit
