// The kit's workspace settings: one section of the application's settings
// ("BCGWorkspace" for a workspace made with 0), read and written as integers.
#pragma once

#include <windows.h>

#include <string>

namespace kit {

class Workspace {
public:
    explicit Workspace(int workspaceNumber = 0);
    virtual ~Workspace() = default;

    // The section under the application's key, e.g. "BCGWorkspace".
    const std::wstring& GetRegSectionPath() const { return m_section; }
    int GetInt(const wchar_t* entry, int defaultValue) const;
    bool WriteInt(const wchar_t* entry, int value) const;

private:
    std::wstring m_section;
};

}  // namespace kit
