// The kit's progress bar: the system's progress control, painted in the
// visual style. It keeps its range and position itself, clamped as the
// system's control clamps them.
#pragma once

#include <windows.h>

#include "fw/ProgressCtrl.h"
#include "kit/controls/ProgressState.h"

namespace kit {

class ProgressCtrl : public fw::ProgressCtrl {
    FW_DECLARE_MESSAGE_MAP()
public:
    // On the control's own thread these work on the kept state directly: a
    // message to the subclassed system control costs far more than the move
    // (under Wine the subclass lookup is a trip to the server).
    // The 16-bit range: both ends are taken as unsigned 16-bit values.
    void SetRange(WORD low, WORD high);
    // The full range: any count fits.
    void SetRange32(int low, int high);
    int SetPos(int pos);
    int GetPos() const { return m_state.Pos(); }
    int GetRangeHigh() const { return m_state.High(); }
    int OffsetPos(int delta);

    // Drawn over a glass frame: recorded for the look; the bar paints the same.
    void SetGlass(bool glass) { m_bGlass = glass; }
    bool IsGlass() const { return m_bGlass; }

    void OnPaint();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEraseBkgnd(HDC dc);

private:
    void Paint(HDC dc, const RECT& client);
    int FillWidth() const;
    // Runs a change of the state; repaints when the filled width changed.
    template <typename Change>
    auto Apply(Change change);

    bool m_bGlass = false;
    ProgressState m_state;
    int m_innerWidth = 0;  // the client width inside the one-pixel frame
};

}  // namespace kit
