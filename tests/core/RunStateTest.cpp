/*
 * Checks CRunState's busy flag and its watchers. ClaimBusy sets the flag and hands back a claim,
 * and LatestClaim reports the newest one. ReleaseBusy clears the flag only for the latest claim,
 * so an older command ending cannot end a newer scan. A CBusyWatch started on a state calls its
 * function with its context on each change of the flag, from any thread, until the watch is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "app/RunState.h"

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

namespace {

struct WatchCount {
    // Atomic because one case calls Heard from another thread.
    std::atomic<int> calls{0};
    static void Heard(void* context) { ++static_cast<WatchCount*>(context)->calls; }
};

TEST(RunState, TheWatcherHearsEachChangeOfTheFlagAndNothingElse)
{
    struct Case {
        const char* what;
        std::function<void(CRunState&)> act;
        int calls;
    };
    // A fresh state starts clear, so the leading SetBusy(0) is not heard. Neither a second claim
    // while busy nor the release of an older claim changes the flag, and a second release finds it
    // already clear.
    const Case cases[] = {
        {"set, then cleared", [](CRunState& s) { s.SetBusy(1); s.SetBusy(0); }, 2},
        {"the same value again", [](CRunState& s) { s.SetBusy(0); s.SetBusy(1); s.SetBusy(1); }, 1},
        {"claimed twice, the older released", [](CRunState& s) {
             const CRunState::BusyClaim older = s.ClaimBusy();
             s.ClaimBusy();
             s.ReleaseBusy(older);
         }, 1},
        {"claimed, released twice", [](CRunState& s) {
             const CRunState::BusyClaim claim = s.ClaimBusy();
             s.ReleaseBusy(claim);
             s.ReleaseBusy(claim);
         }, 2},
        {"set and cleared on another thread", [](CRunState& s) {
             std::thread([&] { s.SetBusy(1); s.SetBusy(0); }).join();
         }, 2},
    };
    for (const Case& c : cases) {
        CRunState state;
        WatchCount count;
        CBusyWatch watch;
        watch.Start(state, &WatchCount::Heard, &count);
        c.act(state);
        EXPECT_EQ(count.calls, c.calls) << c.what;
    }
}

TEST(RunState, AWatchEndsWithItsObjectAndNoOtherEndsIt)
{
    CRunState state;
    WatchCount count;
    int other = 0;
    {
        CBusyWatch watch;
        watch.Start(state, &WatchCount::Heard, &count);
        state.UnwatchBusy(&other);  // another context's end leaves this watch
        state.SetBusy(1);
        EXPECT_EQ(count.calls, 1);
    }
    // The watch is gone, so this change is not heard.
    state.SetBusy(0);
    EXPECT_EQ(count.calls, 1);
}

}  // namespace
