// What a drop does to the dock layout, worked out before it is done: the
// trial state with the dragged pane docked at a place, the rectangle that the
// preview shows, and the size of the floating window. Plain arithmetic.
#pragma once

#include "kit/docking/DockGuides.h"
#include "kit/docking/DockLayout.h"

namespace kit {

class DockDrop {
public:
    // A place in the docking order: 0 lies outside every other pane, a
    // place at or past the end lies just outside the view.
    struct Place {
        DockSide side = DockSide::kLeft;
        int order = 0;
    };
    static constexpr int kInnermost = 1 << 20;

    static constexpr int kFloatMinWidth = 120;
    static constexpr int kFloatMaxWidth = 400;
    static constexpr int kFloatMinHeight = 80;
    static constexpr int kFloatMaxHeight = 300;

    // Where a marker docks a pane: an edge outermost, a cross arm innermost.
    static bool PlaceOfMarker(DockMarker marker, Place* place);
    // Where a release with the pointer at (x, y) docks a pane that may take
    // enabledSides, in the docking mode (kDockSmart: the guides; else the
    // edge bands, outermost). False: the pane floats.
    static bool PlaceAt(unsigned dockingMode, const LayoutRect& dockArea, int x, int y, unsigned enabledSides,
                        Place* place);

    // The state with the pane at index `from` (or, when from < 0, a pane not
    // in the state) docked at the place with the given size, shown; *index
    // receives its index in the trial state.
    static DockLayout::State Trial(const DockLayout::State& state, int from, const Place& place, int size, int* index);
    // The rectangle the pane would take, in the client's coordinates.
    static LayoutRect Preview(const DockLayout::State& state, int from, const Place& place, int size,
                              const LayoutRect& client);

    // The client area between the full-width bars of a layout: where panes
    // dock and the guides stand.
    static LayoutRect DockArea(const DockLayout::Result& layout, const LayoutRect& client);

    // The floating window's size for a pane that was width x height: its
    // own shape, kept small.
    static LayoutRect FloatingRect(int width, int height, int left, int top);
};

}  // namespace kit
