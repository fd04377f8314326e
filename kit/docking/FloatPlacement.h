// Where a floating pane's window may stand: wholly inside the work area of
// its display, so that its caption can always be reached. Plain arithmetic.
#pragma once

#include "kit/base/LayoutRect.h"

namespace kit {

// The window moved the least distance that brings it inside the work area;
// a window larger than the work area is cut to it, keeping its top left.
LayoutRect KeepInWorkArea(const LayoutRect& window, const LayoutRect& workArea);

}  // namespace kit
