// The progress bar control (PROGRESS_CLASSW) as a window object.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "fw/Wnd.h"

namespace fw {

class ProgressCtrl : public Wnd {
public:
    BOOL Create(DWORD style, const RECT& rect, Wnd* parent, UINT id);

    // The 16-bit range (PBM_SETRANGE) and the 32-bit one.
    void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper))); }
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos), 0)); }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS, 0, 0)); }
    int SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step), 0)); }
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT, 0, 0)); }
};

}  // namespace fw
