// The kit's workspace managers that the workspace starts once and deletes
// with itself. Current() is the one started, or null.
#pragma once

namespace kit {

template <class Manager>
class WorkspaceService {
public:
    WorkspaceService(const WorkspaceService&) = delete;
    WorkspaceService& operator=(const WorkspaceService&) = delete;

    static Manager* Current() { return s_current; }

protected:
    WorkspaceService()
    {
        if (!s_current)
            s_current = static_cast<Manager*>(this);
    }
    ~WorkspaceService()
    {
        if (s_current == static_cast<Manager*>(this))
            s_current = nullptr;
    }

private:
    static inline Manager* s_current = nullptr;
};

// Context menus by name. The program opens no context menu anywhere, so it
// registers none: the manager holds nothing.
class ContextMenuManager : public WorkspaceService<ContextMenuManager> {};

// The shell's folders and names. The program browses no shell folder (its
// file dialogs are the system's own): the manager holds nothing.
class ShellManager : public WorkspaceService<ShellManager> {};

// User-defined shortcuts. The program lets no key be changed; its
// accelerators are the frame's table as loaded: the manager holds nothing.
class KeyboardManager : public WorkspaceService<KeyboardManager> {};

}  // namespace kit
