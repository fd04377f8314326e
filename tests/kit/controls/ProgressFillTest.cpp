#include <gtest/gtest.h>

#include "kit/controls/ProgressFill.h"

namespace {

TEST(ProgressFill, Table)
{
    struct {
        int low, high, pos, width, fill;
    } const cases[] = {
        {0, 1000, 0, 480, 0},
        {0, 1000, 500, 480, 240},
        {0, 1000, 1000, 480, 480},
        {0, 1000, 999, 480, 479},       // rounds down: full only at the end
        {0, 1000, 1500, 480, 480},      // past the end: full
        {100, 200, 50, 100, 0},         // before the start: empty
        {100, 200, 150, 100, 50},
        {0, 65535, 65535, 100000, 100000}, // 16-bit range times a wide bar
        {0, 65535, 32768, 100000, 50000},
        {0, 70000, 35000, 480, 240},    // counts past 16 bits
        {0, 2147483647, 2147483647, 480, 480},
        {5, 5, 5, 100, 0},              // empty range
        {10, 0, 5, 100, 0},             // inverted range
        {0, 10, 5, 0, 0},
        {0, 10, 5, -20, 0},             // a bar narrower than nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kit::ProgressFillWidth(c.low, c.high, c.pos, c.width), c.fill)
            << c.low << ".." << c.high << " @" << c.pos << " w" << c.width;
    }
}

}  // namespace
