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
