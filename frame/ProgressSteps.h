// What a tick of the progress timer does to the bar: it fills by one
// thousandth a tick and starts again one tick after it is full. A larger
// range set by a message (the grouping's rows) is never started again.
#pragma once

enum class ProgressTick {
    Step,     // position + 1
    Restart,  // range 0 to 1000, position 0
    None,     // a position outside 0..999 in a larger range, or outside 0..1000, stays
};

constexpr int kProgressScale = 1000;

ProgressTick ProgressTickFor(int position, int rangeHigh);
