// A bar that spans its frame's width along the top or the bottom: the
// caption bar and the status bar (the ribbon answers the same question).
// The frame asks each bar for its height when it lays itself out.
#pragma once

#include <windows.h>

#include "fw/Wnd.h"
#include "kit/docking/DockLayout.h"

namespace kit {

// Sent by the frame to a registered bar: wParam the frame's client width;
// the answer is the height the bar wants, 0 for "as high as it is now".
UINT BarHeightMessage();
// Sent by the frame to a registered bar: the narrowest the bar may become
// and still show what it must, 0 for no limit.
UINT BarMinWidthMessage();

class ControlBar : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    // The height the bar wants at the given width.
    virtual int CalcHeight(int width) = 0;
    virtual int CalcMinWidth() { return 0; }
    DockSide GetBarSide() const { return m_side; }

protected:
    // Registers the created bar with the kit frame that is its parent, if any.
    void RegisterWithFrame(DockSide side);
    // A bar whose wanted height changed has its frame lay out again.
    void RelayoutFrame();

    LRESULT OnBarHeight(WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DockSide m_side = DockSide::kTop;
};

}  // namespace kit
