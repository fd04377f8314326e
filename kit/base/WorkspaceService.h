// A manager that the workspace starts once per process and deletes with
// itself. Current() is the one started, or null. Apart from the workspace, so
// that a part whose manager it is needs no more than this.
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

}  // namespace kit
