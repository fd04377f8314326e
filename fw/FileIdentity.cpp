/*
 * Tells whether two paths name one file. Of records the absolute path and, when the file can be
 * opened, its volume serial number and file index. IsSameFileAs compares those numbers when both
 * sides have them, and the full paths otherwise.
 */
#include "fw/FileIdentity.h"

#include <vector>

namespace fw {

namespace {

std::wstring FullPath(const std::wstring& path)
{
    // Asked with no buffer, the call returns the size needed, terminator included; zero means
    // failure, and the path is kept as given.
    const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::vector<wchar_t> buffer(needed + 1);
    const DWORD length = ::GetFullPathNameW(path.c_str(), needed + 1, buffer.data(), nullptr);
    // A zero result, or one above the size first reported, falls back to the path as given.
    return length == 0 || length > needed ? path : std::wstring(buffer.data(), length);
}

}  // namespace

FileIdentity FileIdentity::Of(const std::wstring& path)
{
    FileIdentity identity;
    if (path.empty())
        return identity;
    identity.m_fullPath = FullPath(path);
    // No access asked for: a file that another opener holds without sharing
    // still answers.
    HANDLE h = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION info;
        if (::GetFileInformationByHandle(h, &info)) {
            // Without these numbers, the identity is compared by its full path alone.
            identity.m_hasIndex = true;
            identity.m_volume = info.dwVolumeSerialNumber;
            identity.m_indexHigh = info.nFileIndexHigh;
            identity.m_indexLow = info.nFileIndexLow;
        }
        ::CloseHandle(h);
    }
    return identity;
}

bool FileIdentity::IsSameFileAs(const FileIdentity& other) const
{
    // An identity made from an empty path matches nothing, not even another empty one.
    if (IsEmpty() || other.IsEmpty())
        return false;
    if (m_hasIndex && other.m_hasIndex)
        return m_volume == other.m_volume && m_indexHigh == other.m_indexHigh && m_indexLow == other.m_indexLow;
    // Ordinal, case-ignoring comparison: "C:\A.txt" and "c:\a.TXT" match, but a short name and its
    // long form match only through the index above.
    return ::CompareStringOrdinal(m_fullPath.c_str(), static_cast<int>(m_fullPath.size()), other.m_fullPath.c_str(),
                                  static_cast<int>(other.m_fullPath.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace fw
