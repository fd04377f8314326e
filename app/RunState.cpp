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
        static CRunState fallback;
        return fallback;
    }
    return *s_current;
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
    if (claim != m_latestClaim)
        return false;
    SetBusy(0);
    return true;
}
