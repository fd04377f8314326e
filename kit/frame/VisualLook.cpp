#include "kit/frame/VisualLook.h"

#include <windows.h>

#include "kit/docking/DockingMode.h"
#include "kit/frame/FrameWnd.h"

namespace kit {

namespace {

unsigned g_look = 0;

}  // namespace

void ApplyVisualLook(unsigned lookId)
{
    g_look = lookId;
    // The style's fonts and brushes stay: bars hold the fonts they were given.
    DockingMode::ResetForNewLook();
    for (FrameWnd* frame : FrameWnd::AllFrames()) {
        if (!frame->m_hWnd) continue;
        frame->RecalcLayout();
        ::RedrawWindow(frame->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

unsigned GetVisualLook()
{
    return g_look;
}

}  // namespace kit
