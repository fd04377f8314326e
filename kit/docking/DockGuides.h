// The docking guides of a smart drag and the edge bands of a standard one:
// where the markers stand, which marker a point is over, which sides a pane
// may take. Plain arithmetic in one coordinate space, tested natively.
#pragma once

#include "kit/docking/DockLayout.h"

namespace kit {

// The edge markers dock a pane outside every other pane on their side; the
// arms of the central cross dock it on that side just outside the view.
enum class DockMarker {
    kNone,
    kEdgeLeft,
    kEdgeTop,
    kEdgeRight,
    kEdgeBottom,
    kCrossLeft,
    kCrossTop,
    kCrossRight,
    kCrossBottom,
};

bool IsEdgeMarker(DockMarker marker);
bool IsCrossMarker(DockMarker marker);
// The side a marker docks on; false for kNone.
bool SideOfMarker(DockMarker marker, DockSide* side);

class DockGuides {
public:
    static constexpr int kMarkerSize = 32;
    static constexpr int kEdgeMargin = 8;   // between an edge marker and its edge
    static constexpr int kEdgeBand = 24;    // how near an edge a standard drop must be

    struct Layout {
        LayoutRect edges[4];    // by DockSide; all empty when the area is empty
        LayoutRect cross;       // the whole cross (3 x 3 markers); empty while the pointer is outside the area
        LayoutRect arms[4];     // by DockSide, inside the cross
    };

    // The guides for a docking area (the frame's client area between its
    // full-width bars) with the pointer at (x, y).
    static Layout Place(const LayoutRect& dockArea, int x, int y);
    // The marker under the point, enabled or not; the edges are above the cross.
    static DockMarker MarkerAt(const Layout& guides, int x, int y);

    // The sides (kAlign bits) that both the pane and the frame allow.
    static unsigned EnabledSides(unsigned paneAlignment, unsigned frameAlignment);
    static bool IsEnabled(DockMarker marker, unsigned enabledSides);

    // Standard docking: the enabled side whose edge band of the docking area
    // holds the point; the nearest edge wins in a corner. False elsewhere.
    static bool EdgeAt(const LayoutRect& dockArea, int x, int y, unsigned enabledSides, DockSide* side);
};

}  // namespace kit
