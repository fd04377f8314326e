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
    // Any thread; a change of the value is told to the watcher.
    void SetBusy(int busy);

    // The watcher hears of every change of the flag, on the thread that made
    // it, after the change; it must be quick (the main window posts itself a
    // message, so that whichever loop runs brings its command states up to
    // date). One watcher at a time.
    using BusyWatcher = void (*)(void* context);
    void WatchBusy(BusyWatcher watcher, void* context);
    // Ends the watch of that context, after a call in progress has returned.
    void UnwatchBusy(void* context);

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

private:
    // Written through SetBusy only, so that the watcher hears of each change.
    std::atomic<std::int32_t> m_bBusy{0};
    static CRunState* s_current;
    mutable std::mutex m_claimMutex;
    BusyClaim m_latestClaim = 0;
    // Taken after the claim mutex, never before it.
    std::mutex m_watchMutex;
    BusyWatcher m_watcher = nullptr;
    void* m_watchContext = nullptr;
};

// A watch of a run state's busy flag that ends with this object.
class CBusyWatch {
public:
    CBusyWatch() = default;
    ~CBusyWatch() { Stop(); }
    CBusyWatch(const CBusyWatch&) = delete;
    CBusyWatch& operator=(const CBusyWatch&) = delete;

    void Start(CRunState& state, CRunState::BusyWatcher watcher, void* context);
    void Stop();

private:
    CRunState* m_state = nullptr;
    void* m_context = nullptr;
};
