// The program's frame as the dock layout sees it, for the native tests: the
// ribbon (120) and the caption bar (24) above, the status bar (24) below, the
// folder list docked left first (200) and the log at the bottom after it.
#pragma once

#include <ostream>

#include "kit/docking/DockLayout.h"

namespace kit {
inline std::ostream& operator<<(std::ostream& os, const LayoutRect& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}
}  // namespace kit

inline kit::DockLayout::State ProgramDockState(int logHeight, int splitterSize)
{
    kit::DockLayout::State s;
    s.topBars = {{120, true}, {24, true}};
    s.bottomBars = {{24, true}};
    s.panes = {{kit::DockSide::kLeft, 200, true}, {kit::DockSide::kBottom, logHeight, true}};
    s.splitterSize = splitterSize;
    s.minCentreWidth = 32;
    s.minCentreHeight = 32;
    s.minPane = 24;
    return s;
}
