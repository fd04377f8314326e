#include "kit/docking/DockSite.h"

#include "fw/Wnd.h"

namespace kit {

DockSite* DockSite::FromChild(HWND hwnd)
{
    for (HWND h = hwnd; h; h = ::GetParent(h)) {
        if (auto* site = dynamic_cast<DockSite*>(fw::Wnd::FromHandle(h))) {
            return site;
        }
        if (!(::GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD)) {
            break;  // GetParent of a top-level window is its owner: not ours to search
        }
    }
    return nullptr;
}

}  // namespace kit
