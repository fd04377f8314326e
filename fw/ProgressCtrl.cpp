/*
 * Creates a progress bar through Wnd and reads back its range.
 */
#include "fw/ProgressCtrl.h"

namespace fw {

BOOL ProgressCtrl::Create(DWORD style, const RECT& rect, Wnd* parent, UINT id)
{
    return Wnd::Create(PROGRESS_CLASSW, nullptr, style, rect, parent, id) ? TRUE : FALSE;
}

void ProgressCtrl::GetRange(int& lower, int& upper) const
{
    PBRANGE range = {};
    // PBM_GETRANGE writes both limits into the PBRANGE, and its return value is ignored.
    SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    lower = range.iLow;
    upper = range.iHigh;
}

}  // namespace fw
