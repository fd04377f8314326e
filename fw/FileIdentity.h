// Which file a path names, so that two spellings of one file (case, a
// relative part, a short name) compare equal.
#pragma once

#include <windows.h>

#include <string>

namespace fw {

class FileIdentity {
public:
    FileIdentity() = default;
    // The file at path; a missing file is known by its full path alone.
    static FileIdentity Of(const std::wstring& path);

    bool IsEmpty() const { return m_fullPath.empty(); }
    bool IsSameFileAs(const FileIdentity& other) const;

private:
    std::wstring m_fullPath;
    bool m_hasIndex = false;
    DWORD m_volume = 0;
    DWORD m_indexHigh = 0;
    DWORD m_indexLow = 0;
};

}  // namespace fw
