#include <gtest/gtest.h>

#include "app/Messages.h"
#include "app/RunState.h"

namespace {

TEST(RunState, BusyFlagReturnsWhatWasSet)
{
    CRunState& state = CRunState::Current();
    for (int value : {1, 0, 7, -1, 0}) {
        state.SetBusy(value);
        EXPECT_EQ(state.IsBusy(), value);
    }
    EXPECT_EQ(state.m_bHighColorIcons, TRUE);
}

TEST(RunState, MessageNumbers)
{
    EXPECT_EQ(UWM_PROGRESS_RANGE, 0x400u + 155);
    EXPECT_EQ(UWM_PROGRESS_POS, 0x400u + 156);
    EXPECT_EQ(UWM_CAPTION_TEXT, 0x400u + 181);
    EXPECT_EQ(UWM_LOG_LINE, 0x400u + 183);
    EXPECT_EQ(IDT_PROGRESS, 1000u);
}

}  // namespace

namespace {

TEST(RunState, AClaimClearsOnlyItsOwnBusyState)
{
    CRunState state;
    const CRunState::BusyClaim log = state.ClaimBusy();
    EXPECT_EQ(state.IsBusy(), 1);
    EXPECT_EQ(state.LatestClaim(), log);
    state.SetBusy(0);  // a confirmed Stop
    const CRunState::BusyClaim scan = state.ClaimBusy();
    EXPECT_NE(scan, log);
    EXPECT_FALSE(state.ReleaseBusy(log));  // the earlier command ends
    EXPECT_EQ(state.IsBusy(), 1);          // the later scan goes on
    EXPECT_TRUE(state.ReleaseBusy(scan));
    EXPECT_EQ(state.IsBusy(), 0);
    EXPECT_TRUE(state.ReleaseBusy(scan));  // again: nothing newer, still clear
    EXPECT_EQ(state.IsBusy(), 0);
}

}  // namespace
