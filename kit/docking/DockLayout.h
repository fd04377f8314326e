// Where the bars, the docked panes, their splitters and the view go inside a
// frame's client area. Plain arithmetic over the dock state, so the frame only
// asks and moves its windows; splitter dragging is clamped here too.
#pragma once

#include "kit/base/LayoutRect.h"

#include <vector>

namespace kit {

enum class DockSide { kLeft, kTop, kRight, kBottom };

// The kit's alignment bits, as bar styles and EnableDocking carry them.
constexpr unsigned kAlignLeft = 0x1000;
constexpr unsigned kAlignTop = 0x2000;
constexpr unsigned kAlignRight = 0x4000;
constexpr unsigned kAlignBottom = 0x8000;
constexpr unsigned kAlignAny = 0xF000;

// The side an alignment names; the first bit of left, top, right, bottom wins.
// False when no side bit is set.
bool SideFromAlignment(unsigned alignment, DockSide* side);
unsigned AlignmentOfSide(DockSide side);
bool IsHorizontalSide(DockSide side);  // top or bottom: the pane's size is a height

class DockLayout {
public:
    // A bar that spans the whole width: the ribbon, the caption bar, the status bar.
    struct Bar {
        int height = 0;
        bool visible = true;
    };

    // A docked pane: its size is its width on the left or right, its height
    // at the top or bottom.
    struct Pane {
        DockSide side = DockSide::kLeft;
        int size = 0;
        bool visible = true;
    };

    struct State {
        std::vector<Bar> topBars;     // outermost first: the ribbon, then the caption bar
        std::vector<Bar> bottomBars;  // outermost first: the status bar
        std::vector<Pane> panes;      // in docking order: a pane docked earlier lies outside later ones
        int splitterSize = 4;         // between each pane and what lies inside it
        // The view keeps this much before panes shrink; a splitter drag leaves it too.
        int minCentreWidth = 32;
        int minCentreHeight = 32;
        int minPane = 24;  // a splitter drag stops here, and a shrinking window too
    };

    struct Result {
        // An empty rectangle means "not shown": hidden, or no room for it.
        std::vector<LayoutRect> topBars;     // empty rectangles for hidden bars
        std::vector<LayoutRect> bottomBars;
        std::vector<LayoutRect> panes;       // empty for hidden panes
        std::vector<LayoutRect> splitters;   // one a pane; empty for hidden panes
        std::vector<LayoutRect> paneRoom;    // the area each pane was cut from
        LayoutRect centre;                   // the view
    };

    static Result Compute(const State& state, const LayoutRect& client);

    // The pane whose splitter holds the point, or -1.
    static int SplitterAt(const Result& result, int x, int y);

    // What the view keeps across a pane on this side: its width beside a pane
    // on the left or right, its height beside one at the top or bottom.
    static int MinCentreAcross(const State& state, DockSide side);

    // The pane's size after its splitter moved by (dx, dy) from where a drag
    // started with the pane at startSize: it follows the pointer, no smaller
    // than minPane and no larger than leaves the view its minimum.
    static int DragSize(const State& state, const Result& result, int pane, int startSize, int dx, int dy);
};

}  // namespace kit
