#include "kit/docking/DockLayout.h"

#include <algorithm>

namespace kit {

bool SideFromAlignment(unsigned alignment, DockSide* side)
{
    if (alignment & kAlignLeft) {
        *side = DockSide::kLeft;
    } else if (alignment & kAlignTop) {
        *side = DockSide::kTop;
    } else if (alignment & kAlignRight) {
        *side = DockSide::kRight;
    } else if (alignment & kAlignBottom) {
        *side = DockSide::kBottom;
    } else {
        return false;
    }
    return true;
}

unsigned AlignmentOfSide(DockSide side)
{
    switch (side) {
    case DockSide::kLeft: return kAlignLeft;
    case DockSide::kTop: return kAlignTop;
    case DockSide::kRight: return kAlignRight;
    case DockSide::kBottom: return kAlignBottom;
    }
    return 0;
}

bool IsHorizontalSide(DockSide side)
{
    return side == DockSide::kTop || side == DockSide::kBottom;
}

namespace {

LayoutRect Empty(int x, int y)
{
    return LayoutRect{x, y, x, y};
}

// The room along the axis that a pane on this side cuts across.
int Extent(const LayoutRect& r, DockSide side)
{
    return std::max(0, IsHorizontalSide(side) ? r.Height() : r.Width());
}

}  // namespace

DockLayout::Result DockLayout::Compute(const State& state, const LayoutRect& client)
{
    Result out;
    LayoutRect rest = client;
    rest.right = std::max(rest.left, rest.right);
    rest.bottom = std::max(rest.top, rest.bottom);

    // Full-width bars first: they never give way to panes, only to the window.
    for (const Bar& bar : state.topBars) {
        if (!bar.visible || bar.height <= 0) {
            out.topBars.push_back(Empty(rest.left, rest.top));
            continue;
        }
        int h = std::min(bar.height, rest.Height());
        out.topBars.push_back(LayoutRect{rest.left, rest.top, rest.right, rest.top + h});
        rest.top += h;
    }
    for (const Bar& bar : state.bottomBars) {
        if (!bar.visible || bar.height <= 0) {
            out.bottomBars.push_back(Empty(rest.left, rest.bottom));
            continue;
        }
        int h = std::min(bar.height, rest.Height());
        out.bottomBars.push_back(LayoutRect{rest.left, rest.bottom - h, rest.right, rest.bottom});
        rest.bottom -= h;
    }

    for (const Pane& pane : state.panes) {
        out.paneRoom.push_back(rest);
        if (!pane.visible) {
            out.panes.push_back(Empty(rest.left, rest.top));
            out.splitters.push_back(Empty(rest.left, rest.top));
            continue;
        }
        int room = Extent(rest, pane.side);
        int across = IsHorizontalSide(pane.side) ? rest.Width() : rest.Height();
        int split = std::min(std::max(0, state.splitterSize), room);
        // A window too small for everything shrinks the panes before the view
        // goes below its minimum; the view gives way only when the panes are gone.
        int most = room - split - MinCentreAcross(state, pane.side);
        int size = std::min(pane.size, most);
        if (size <= 0 || across <= 0) {
            // No room for a pane of one pixel: it is not laid out at all (no
            // window of zero or negative size), and its splitter goes with it.
            out.panes.push_back(Empty(rest.left, rest.top));
            out.splitters.push_back(Empty(rest.left, rest.top));
            continue;
        }
        LayoutRect p = rest;
        LayoutRect s = rest;
        switch (pane.side) {
        case DockSide::kLeft:
            p.right = rest.left + size;
            s.left = p.right;
            s.right = s.left + split;
            rest.left = s.right;
            break;
        case DockSide::kRight:
            p.left = rest.right - size;
            s.right = p.left;
            s.left = s.right - split;
            rest.right = s.left;
            break;
        case DockSide::kTop:
            p.bottom = rest.top + size;
            s.top = p.bottom;
            s.bottom = s.top + split;
            rest.top = s.bottom;
            break;
        case DockSide::kBottom:
            p.top = rest.bottom - size;
            s.bottom = p.top;
            s.top = s.bottom - split;
            rest.bottom = s.top;
            break;
        }
        out.panes.push_back(p);
        out.splitters.push_back(s);
    }
    out.centre = rest;
    return out;
}

int DockLayout::MinCentreAcross(const State& state, DockSide side)
{
    return std::max(0, IsHorizontalSide(side) ? state.minCentreHeight : state.minCentreWidth);
}

int DockLayout::SplitterAt(const Result& result, int x, int y)
{
    for (size_t i = 0; i < result.splitters.size(); ++i) {
        if (result.splitters[i].Contains(x, y)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int DockLayout::DragSize(const State& state, const Result& result, int pane, int startSize, int dx, int dy)
{
    if (pane < 0 || pane >= static_cast<int>(state.panes.size()) ||
        pane >= static_cast<int>(result.paneRoom.size())) {
        return startSize;
    }
    DockSide side = state.panes[pane].side;
    int delta = 0;
    switch (side) {
    case DockSide::kLeft: delta = dx; break;
    case DockSide::kRight: delta = -dx; break;
    case DockSide::kTop: delta = dy; break;
    case DockSide::kBottom: delta = -dy; break;
    }
    // The panes docked later sit inside this one and shrink first when it
    // grows, so the limit is this pane's room less the view's minimum.
    int room = Extent(result.paneRoom[pane], side);
    int most = std::max(0, room - std::max(0, state.splitterSize) - MinCentreAcross(state, side));
    int least = std::min(std::max(0, state.minPane), most);
    return std::clamp(startSize + delta, least, most);
}

}  // namespace kit
