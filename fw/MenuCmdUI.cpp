/*
 * Applies command states to one menu item found by position. Each setter records the state in
 * CmdUI and then writes it to the item. UpdateMenu makes one such object per command item and lets
 * DoUpdate ask the route starting at target.
 */
#include "fw/MenuCmdUI.h"

namespace fw {

void MenuCmdUI::Enable(bool on)
{
    // Disabled items are grayed as well, so they both look unavailable and ignore clicks.
    CmdUI::Enable(on);
    ::EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
}

void MenuCmdUI::SetCheck(int check)
{
    CmdUI::SetCheck(check);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ::GetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info);
    // Dropping MFT_RADIOCHECK turns a bullet back into a tick; of the state, only the checked bit
    // changes.
    info.fType &= ~static_cast<UINT>(MFT_RADIOCHECK);
    info.fState = (info.fState & ~static_cast<UINT>(MFS_CHECKED)) | (check ? MFS_CHECKED : 0);
    ::SetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info);
}

void MenuCmdUI::SetRadio(bool on)
{
    CmdUI::SetRadio(on);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ::GetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info);
    info.fType |= MFT_RADIOCHECK;  // a bullet instead of a tick
    // Only the checked bit changes; other state such as grayed is kept.
    info.fState = (info.fState & ~static_cast<UINT>(MFS_CHECKED)) | (on ? MFS_CHECKED : 0);
    ::SetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &info);
}

void MenuCmdUI::UpdateMenu(HMENU menu, CmdTarget* target)
{
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(menu, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // a separator or a pop-up
        // The item is addressed by its position i, and its command id comes from the menu.
        MenuCmdUI ui(menu, static_cast<UINT>(i), id);
        ui.DoUpdate(target, true);
    }
}

}  // namespace fw
