// How much of a progress bar is filled, from the range and the position that
// the progress control holds.
#pragma once

namespace kit {

// Pixels of a bar `width` wide that show `pos` in [low, high]; a position
// outside the range counts as its nearer end, an empty range fills nothing.
int ProgressFillWidth(int low, int high, int pos, int width);

}  // namespace kit
