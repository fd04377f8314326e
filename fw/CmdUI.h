// The object passed to command-update handlers. The base keeps the state
// asked for; derived classes apply it to a menu item, a ribbon button or a
// status pane.
#pragma once

#include "fw/MsgTypes.h"

namespace fw {

class CmdTarget;

class CmdUI {
public:
    CmdUI() = default;
    explicit CmdUI(UINT id) : m_nID(id) {}
    virtual ~CmdUI() = default;

    virtual void Enable(bool on = true);
    virtual void SetCheck(int check = 1);  // 0 none, 1 checked, 2 indeterminate
    virtual void SetRadio(bool on = true);
    virtual void SetText(const wchar_t* text);  // menus and panes that show one

    // Asks the route for the command's state. Without an update handler that
    // enables or disables, the command is enabled exactly when some target on
    // the route handles it (when disableIfNoHandler is set). Returns whether
    // an update handler answered.
    bool DoUpdate(CmdTarget* target, bool disableIfNoHandler);

    UINT m_nID = 0;
    bool m_bEnableChanged = false;
    bool m_bEnabled = true;
    int m_nCheck = 0;
    bool m_bRadio = false;
};

}  // namespace fw
