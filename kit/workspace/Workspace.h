// The kit's workspace: one section of the application's settings
// ("BCGWorkspace" for a workspace made with 0), read and written as integers,
// and the kit's managers that start-up creates and the workspace deletes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace kit {

class ContextMenuManager;
class ShellManager;
class KeyboardManager;
class ToolTipManager;

class Workspace {
public:
    explicit Workspace(int workspaceNumber = 0);
    virtual ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // The section under the application's key, e.g. "BCGWorkspace".
    const std::wstring& GetRegSectionPath() const { return m_section; }
    int GetInt(const wchar_t* entry, int defaultValue) const;
    bool WriteInt(const wchar_t* entry, int value) const;

    // Each creates its manager unless one already runs in the process; false
    // then. The workspace deletes what it created.
    bool InitContextMenuManager();
    bool InitShellManager();
    bool InitKeyboardManager();
    bool InitToolTipManager();

private:
    std::wstring m_section;
    std::unique_ptr<ContextMenuManager> m_contextMenuManager;
    std::unique_ptr<ShellManager> m_shellManager;
    std::unique_ptr<KeyboardManager> m_keyboardManager;
    std::unique_ptr<ToolTipManager> m_tooltipManager;
};

}  // namespace kit
