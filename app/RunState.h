// The application's run state that every thread may reach: above all the
// busy flag, which is also the stop request of a running scan.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "fw/Platform.h"

class CRunState {
public:
    CRunState();
    virtual ~CRunState();
    CRunState(const CRunState&) = delete;
    CRunState& operator=(const CRunState&) = delete;

    // Virtual so that a tool can stop a scan at an exact row.
    virtual int IsBusy() const { return m_bBusy.load(std::memory_order_relaxed); }
    void SetBusy(int busy) { m_bBusy.store(busy, std::memory_order_relaxed); }

    // A command that sets the flag holds a claim and clears the flag only
    // through it: a later command's or scan's busy state is never cleared by
    // an earlier one. The flag itself stays the stop request.
    using BusyClaim = std::uint32_t;
    BusyClaim ClaimBusy();
    // The claim in force now (the latest made), to be released later.
    BusyClaim LatestClaim() const;
    // Clears the flag when no newer claim was made; true when it did.
    bool ReleaseBusy(BusyClaim claim);

    // The process's run state: the application object in the program, a
    // plain one in tools and tests that have none.
    static CRunState& Current();

    UINT m_nApplicationLook = 0;
    BOOL m_bHighColorIcons = TRUE;
    std::atomic<std::int32_t> m_bBusy{0};

private:
    static CRunState* s_current;
    mutable std::mutex m_claimMutex;
    BusyClaim m_latestClaim = 0;
};
