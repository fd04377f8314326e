#include "kit/controls/ProgressFill.h"

#include <algorithm>

namespace kit {

int ProgressFillWidth(int low, int high, int pos, int width)
{
    if (high <= low || width <= 0) {
        return 0;
    }
    long long span = static_cast<long long>(high) - low;
    long long done = static_cast<long long>(std::clamp(pos, low, high)) - low;
    // 64-bit: a full 16-bit range times a wide bar overflows 32 bits.
    return static_cast<int>(done * width / span);
}

}  // namespace kit
