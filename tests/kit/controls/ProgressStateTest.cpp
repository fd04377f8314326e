/*
 * Drives kit::ProgressState through range and position changes: positions clamp into the range,
 * and each setter returns the previous position.
 */
#include <gtest/gtest.h>

#include "kit/controls/ProgressState.h"

namespace {

TEST(ProgressState, ClampsAsTheControlDoes)
{
    kit::ProgressState bar;
    bar.SetRange(0, 4464);
    EXPECT_EQ(bar.SetPos(9000), 0);
    EXPECT_EQ(bar.Pos(), 4464);
    bar.SetRange(0, 1000);
    EXPECT_EQ(bar.Pos(), 1000);  // a narrower range pulls the position in
    EXPECT_EQ(bar.SetPos(-3), 1000);
    EXPECT_EQ(bar.Pos(), 0);
    EXPECT_EQ(bar.DeltaPos(5), 0);
    EXPECT_EQ(bar.Pos(), 5);
    // SetRange returns the old range packed as low and high words, here 0 and 1000; the new low of
    // 10 pulls position 5 up.
    EXPECT_EQ(bar.SetRange(10, 20), static_cast<long>(0 | (1000 << 16)));
    EXPECT_EQ(bar.Pos(), 10);
}

TEST(ProgressState, StepItWrapsPastTheEnd)
{
    kit::ProgressState bar;
    bar.SetRange(0, 100);
    bar.SetPos(95);
    // Stepping past the top wraps instead of clamping: from 95 the position ends at 5.
    bar.StepIt();
    EXPECT_EQ(bar.Pos(), 5);
}

}  // namespace
