/*
 * Keeps the docking mode and smart style in two process-wide statics; Set adds the immediate bit
 * whenever smart is asked for, and ResetForNewLook restores the mode only.
 */
#include "kit/docking/DockingMode.h"

namespace kit {

unsigned DockingMode::s_mode = kDockStandard;
unsigned DockingMode::s_smartStyle = 0;

void DockingMode::Set(unsigned mode, unsigned smartStyle)
{
    if (mode & kDockSmart) {
        mode |= kDockImmediate;
    }
    s_mode = mode;
    s_smartStyle = smartStyle;
}

unsigned DockingMode::Get()
{
    return s_mode;
}

unsigned DockingMode::SmartStyle()
{
    return s_smartStyle;
}

void DockingMode::ResetForNewLook()
{
    s_mode = kDockStandard;
}

}  // namespace kit
