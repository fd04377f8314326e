// Command update of one item of a menu, by position.
#pragma once

#include <windows.h>

#include "fw/CmdUI.h"

namespace fw {

class MenuCmdUI : public CmdUI {
public:
    MenuCmdUI(HMENU menu, UINT index, UINT id) : CmdUI(id), m_hMenu(menu), m_nIndex(index) {}
    void Enable(bool on = true) override;
    void SetCheck(int check = 1) override;
    void SetRadio(bool on = true) override;

    // Updates every command item of the menu (not its pop-ups' items: each
    // pop-up is updated when it opens) through the route starting at target.
    static void UpdateMenu(HMENU menu, CmdTarget* target);

private:
    HMENU m_hMenu;
    UINT m_nIndex;
};

}  // namespace fw
