/*
 * Reads and writes integers in the workspace's section of the current application's profile;
 * without an application, reads give the default and writes report failure.
 */
#include "kit/Workspace.h"

#include "fw/WinApp.h"

namespace kit {

Workspace::Workspace(int workspaceNumber) : m_section(L"BCGWorkspace")
{
    // Workspace 3 uses section BCGWorkspace3.
    if (workspaceNumber != 0)
        m_section += std::to_wstring(workspaceNumber);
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
