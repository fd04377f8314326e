/*
 * Keeps one busy flag that any thread can reach, tells a single watcher about each change, and
 * numbers claims so that only the newest claimant can clear the flag. CBusyWatch ends its watch
 * when it is destroyed.
 */
#include "app/RunState.h"

CRunState* CRunState::s_current = nullptr;

CRunState::CRunState()
{
    // The first one made (the application object, built statically) wins.
    if (!s_current)
        s_current = this;
}

CRunState::~CRunState()
{
    if (s_current == this)
        s_current = nullptr;
}

CRunState& CRunState::Current()
{
    if (!s_current) {
        // Tools and tests that have no application object all share this one plain state.
        static CRunState fallback;
        return fallback;
    }
    return *s_current;
}

void CRunState::SetBusy(int busy)
{
    // exchange returns the old value, so setting the same value again tells the watcher nothing.
    // The watch mutex stays held through the call, so UnwatchBusy waits for that call to finish.
    if (m_bBusy.exchange(busy, std::memory_order_relaxed) == busy)
        return;
    std::lock_guard<std::mutex> lock(m_watchMutex);
    if (m_watcher)
        m_watcher(m_watchContext);
}

void CRunState::WatchBusy(BusyWatcher watcher, void* context)
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    m_watcher = watcher;
    m_watchContext = context;
}

void CRunState::UnwatchBusy(void* context)
{
    std::lock_guard<std::mutex> lock(m_watchMutex);
    if (m_watchContext != context)
        return;
    m_watcher = nullptr;
    m_watchContext = nullptr;
}

CRunState::BusyClaim CRunState::ClaimBusy()
{
    std::lock_guard<std::mutex> lock(m_claimMutex);
    SetBusy(1);
    return ++m_latestClaim;
}

CRunState::BusyClaim CRunState::LatestClaim() const
{
    std::lock_guard<std::mutex> lock(m_claimMutex);
    return m_latestClaim;
}

bool CRunState::ReleaseBusy(BusyClaim claim)
{
    std::lock_guard<std::mutex> lock(m_claimMutex);
    // Example: a command claims 1 and a scan then claims 2. The command's release of 1 fails, and
    // the flag stays set until claim 2 is released.
    if (claim != m_latestClaim)
        return false;
    SetBusy(0);
    return true;
}

void CBusyWatch::Start(CRunState& state, CRunState::BusyWatcher watcher, void* context)
{
    Stop();
    state.WatchBusy(watcher, context);
    m_state = &state;
    m_context = context;
}

void CBusyWatch::Stop()
{
    if (m_state)
        m_state->UnwatchBusy(m_context);
    m_state = nullptr;
    m_context = nullptr;
}
