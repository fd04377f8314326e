#include "frame/ProgressSteps.h"

ProgressTick ProgressTickFor(int position, int rangeHigh)
{
    // Row 1000 of a grouping is not the end of the timer's own scale.
    if (position == kProgressScale)
        return rangeHigh == kProgressScale ? ProgressTick::Restart : ProgressTick::None;
    if (position >= 0 && position < kProgressScale)
        return ProgressTick::Step;
    return ProgressTick::None;
}
