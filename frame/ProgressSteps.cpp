#include "frame/ProgressSteps.h"

ProgressTick ProgressTickFor(int position)
{
    if (position == kProgressScale)
        return ProgressTick::Restart;
    if (position >= 0 && position < kProgressScale)
        return ProgressTick::Step;
    return ProgressTick::None;
}
