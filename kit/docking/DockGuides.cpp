/*
 * Computes the guide geometry of a smart drag and the edge test of a standard one. Place lays out
 * four edge markers, centred along each side of the docking area, and adds the central cross only
 * while the pointer is inside the area. MarkerAt hit-tests that layout, and IsEnabled filters the
 * result by the sides that both the pane and the frame allow.
 */
#include "kit/docking/DockGuides.h"

#include <climits>

namespace kit {

namespace {

int Index(DockSide side)
{
    return static_cast<int>(side);
}

LayoutRect Square(int left, int top)
{
    return LayoutRect{left, top, left + DockGuides::kMarkerSize, top + DockGuides::kMarkerSize};
}

constexpr DockSide kSides[] = {DockSide::kLeft, DockSide::kTop, DockSide::kRight, DockSide::kBottom};

}  // namespace

bool IsEdgeMarker(DockMarker marker)
{
    // Relies on the edge markers standing together in the enum, from kEdgeLeft to kEdgeBottom.
    return marker >= DockMarker::kEdgeLeft && marker <= DockMarker::kEdgeBottom;
}

bool IsCrossMarker(DockMarker marker)
{
    return marker >= DockMarker::kCrossLeft && marker <= DockMarker::kCrossBottom;
}

bool SideOfMarker(DockMarker marker, DockSide* side)
{
    int first = 0;
    if (IsEdgeMarker(marker)) {
        first = static_cast<int>(DockMarker::kEdgeLeft);
    } else if (IsCrossMarker(marker)) {
        first = static_cast<int>(DockMarker::kCrossLeft);
    } else {
        return false;
    }
    *side = static_cast<DockSide>(static_cast<int>(marker) - first);
    return true;
}

DockGuides::Layout DockGuides::Place(const LayoutRect& dockArea, int x, int y)
{
    Layout out;
    if (dockArea.IsEmpty()) return out;
    const int s = kMarkerSize;
    // Example: an area of 0 to 400 by 0 to 300 has its centre at (200, 150) and puts the left
    // marker's corner at (8, 134).
    const int cx = dockArea.left + dockArea.Width() / 2;
    const int cy = dockArea.top + dockArea.Height() / 2;
    out.edges[Index(DockSide::kLeft)] = Square(dockArea.left + kEdgeMargin, cy - s / 2);
    out.edges[Index(DockSide::kRight)] = Square(dockArea.right - kEdgeMargin - s, cy - s / 2);
    out.edges[Index(DockSide::kTop)] = Square(cx - s / 2, dockArea.top + kEdgeMargin);
    out.edges[Index(DockSide::kBottom)] = Square(cx - s / 2, dockArea.bottom - kEdgeMargin - s);
    if (dockArea.Contains(x, y)) {
        // The cross's middle square sits on the area's centre, and the 3 x 3 grid starts one
        // marker further left and up.
        const int left = cx - s / 2 - s;
        const int top = cy - s / 2 - s;
        out.cross = LayoutRect{left, top, left + 3 * s, top + 3 * s};
        out.arms[Index(DockSide::kLeft)] = Square(left, top + s);
        out.arms[Index(DockSide::kTop)] = Square(left + s, top);
        out.arms[Index(DockSide::kRight)] = Square(left + 2 * s, top + s);
        out.arms[Index(DockSide::kBottom)] = Square(left + s, top + 2 * s);
    }
    return out;
}

DockMarker DockGuides::MarkerAt(const Layout& guides, int x, int y)
{
    // Edges are tested first, so in a small area where an edge marker overlaps the cross, the edge
    // wins.
    for (DockSide side : kSides) {
        if (guides.edges[Index(side)].Contains(x, y)) {
            return static_cast<DockMarker>(static_cast<int>(DockMarker::kEdgeLeft) + Index(side));
        }
    }
    for (DockSide side : kSides) {
        if (guides.arms[Index(side)].Contains(x, y)) {
            return static_cast<DockMarker>(static_cast<int>(DockMarker::kCrossLeft) + Index(side));
        }
    }
    return DockMarker::kNone;
}

unsigned DockGuides::EnabledSides(unsigned paneAlignment, unsigned frameAlignment)
{
    return paneAlignment & frameAlignment & kAlignAny;
}

bool DockGuides::IsEnabled(DockMarker marker, unsigned enabledSides)
{
    DockSide side;
    return SideOfMarker(marker, &side) && (enabledSides & AlignmentOfSide(side)) != 0;
}

bool DockGuides::EdgeAt(const LayoutRect& dockArea, int x, int y, unsigned enabledSides, DockSide* side)
{
    if (!dockArea.Contains(x, y)) return false;
    // Right and bottom are measured from right - 1 and bottom - 1, the last pixels inside, so a
    // point on the last column is 0 from the right edge.
    const int distances[4] = {x - dockArea.left, y - dockArea.top, dockArea.right - 1 - x, dockArea.bottom - 1 - y};
    int best = INT_MAX;
    bool found = false;
    for (DockSide s : kSides) {
        int d = distances[Index(s)];
        // The strict less-than keeps the earlier side on a tie in left, top, right, bottom order,
        // so a corner equally near the left and the top docks left.
        if (d < kEdgeBand && d < best && (enabledSides & AlignmentOfSide(s))) {
            best = d;
            *side = s;
            found = true;
        }
    }
    return found;
}

}  // namespace kit
