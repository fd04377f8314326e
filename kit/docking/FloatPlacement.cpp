/*
 * Clamps a rectangle into a work area: the size is cut to the area first, then each edge is
 * clamped; an empty work area returns the window unchanged.
 */
#include "kit/docking/FloatPlacement.h"

#include <algorithm>

namespace kit {

LayoutRect KeepInWorkArea(const LayoutRect& window, const LayoutRect& workArea)
{
    if (workArea.IsEmpty()) return window;
    const int width = std::min(std::max(0, window.Width()), workArea.Width());
    const int height = std::min(std::max(0, window.Height()), workArea.Height());
    // Width is at most the area's, so the clamp's upper bound never falls below its lower one: a
    // window 400 wide at 900 in a 0 to 1024 area moves to 624.
    const int left = std::clamp(window.left, workArea.left, workArea.right - width);
    const int top = std::clamp(window.top, workArea.top, workArea.bottom - height);
    return LayoutRect{left, top, left + width, top + height};
}

}  // namespace kit
