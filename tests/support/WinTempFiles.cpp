/*
 * Windows-only helpers that work on wide paths in the temporary folder through the Win32 file API.
 */
#include "support/WinTempFiles.h"

#include <windows.h>

std::wstring TempPath(const wchar_t* name)
{
    // GetTempPathW returns the folder with a trailing backslash, so the name is appended directly.
    // Any leftover file is deleted, and a failed delete is ignored.
    wchar_t dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    std::wstring path = std::wstring(dir) + name;
    ::DeleteFileW(path.c_str());
    return path;
}

long long FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    // The size is joined from its high and low 32-bit halves.
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void WriteFileText(const std::wstring& path, const std::string& bytes)
{
    // CREATE_ALWAYS truncates an existing file, and share mode 0 holds it exclusively until it is
    // closed.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(h);
}
