/*
 * Holds one workspace's settings section name and the four managers it may start. Each Init call
 * creates its manager through StartOnce only when none is current in the process; otherwise it
 * returns false and owns nothing. The destructor deletes the managers, tooltip first. GetInt and
 * WriteInt use the current application's profile, returning the default or false when there is
 * none.
 */
#include "kit/workspace/Workspace.h"

#include "fw/WinApp.h"
#include "kit/look/ToolTipManager.h"
#include "kit/workspace/WorkspaceManagers.h"

namespace kit {

Workspace::Workspace(int workspaceNumber) : m_section(L"BCGWorkspace")
{
    // Example: workspace 3 uses the section "BCGWorkspace3".
    if (workspaceNumber != 0)
        m_section += std::to_wstring(workspaceNumber);
}

Workspace::~Workspace()
{
    // The reverse of their start.
    m_tooltipManager.reset();
    m_keyboardManager.reset();
    m_shellManager.reset();
    m_contextMenuManager.reset();
}

namespace {

template <class Manager>
bool StartOnce(std::unique_ptr<Manager>* slot)
{
    // A current manager counts even if another workspace made it; the slot is then left as it was.
    if (Manager::Current())
        return false;
    *slot = std::make_unique<Manager>();
    return true;
}

}  // namespace

bool Workspace::InitContextMenuManager()
{
    return StartOnce(&m_contextMenuManager);
}

bool Workspace::InitShellManager()
{
    return StartOnce(&m_shellManager);
}

bool Workspace::InitKeyboardManager()
{
    return StartOnce(&m_keyboardManager);
}

bool Workspace::InitToolTipManager()
{
    return StartOnce(&m_tooltipManager);
}

int Workspace::GetInt(const wchar_t* entry, int defaultValue) const
{
    const fw::WinApp* app = fw::WinApp::Current();
    return app ? static_cast<int>(app->GetProfileInt(m_section.c_str(), entry, defaultValue)) : defaultValue;
}

bool Workspace::WriteInt(const wchar_t* entry, int value) const
{
    const fw::WinApp* app = fw::WinApp::Current();
    return app && app->WriteProfileInt(m_section.c_str(), entry, value);
}

}  // namespace kit
