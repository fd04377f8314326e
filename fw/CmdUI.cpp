#include "fw/CmdUI.h"

#include "fw/CmdTarget.h"

namespace fw {

void CmdUI::Enable(bool on)
{
    m_bEnabled = on;
    m_bEnableChanged = true;
}

void CmdUI::SetCheck(int check)
{
    m_nCheck = check;
}

void CmdUI::SetRadio(bool on)
{
    m_bRadio = on;
    m_nCheck = on ? 1 : 0;
}

void CmdUI::SetText(const wchar_t*)
{
}

bool CmdUI::DoUpdate(CmdTarget* target, bool disableIfNoHandler)
{
    m_bEnableChanged = false;
    if (!target)
        return false;
    const bool answered = target->OnCmdMsg(m_nID, kCnUpdateCommandUI, this, nullptr);
    // An update handler that leaves the enabled state alone still counts for
    // nothing: the command's own handler decides.
    if (disableIfNoHandler && !m_bEnableChanged) {
        CmdHandlerInfo info;
        Enable(target->OnCmdMsg(m_nID, kCnCommand, this, &info));
    }
    return answered;
}

}  // namespace fw
