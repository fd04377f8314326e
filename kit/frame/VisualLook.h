// Applying an application look. Every look id gives the one visual style;
// applying one still does what a change of style does: the docking mode
// back to standard, every kit frame laid out and redrawn.
#pragma once

namespace kit {

void ApplyVisualLook(unsigned lookId);
// The id applied last; 0 before the first.
unsigned GetVisualLook();

}  // namespace kit
