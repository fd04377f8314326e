#include "fw/SystemLibrary.h"

#include <string>

namespace fw {

namespace {

using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

}  // namespace

void RestrictLibrarySearch()
{
    // Asked for by name: Vista and a Windows 7 without its loader update lack it,
    // and a hard import would keep the program from starting there.
    HMODULE kernel = ::GetModuleHandleW(L"KERNEL32.DLL");
    auto setDefault = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFn>(
                                   reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")))
                             : nullptr;
    if (setDefault)
        setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Where the call is missing this at least takes the current folder out;
    // the program's own folder stays, so the program's own loads name full paths.
    ::SetDllDirectoryW(L"");
    // Some system components load a library later by bare name along the
    // search path the process started with, past the setting above (Wine's
    // theme library does so for MSIMG32 when it first draws a themed part).
    // Loaded now from the system folder, it is found already loaded then.
    LoadSystemLibrary(L"MSIMG32.DLL");
}

HMODULE LoadSystemLibrary(const wchar_t* fileName)
{
    if (HMODULE module = ::LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return module;
    // Systems without the search flags refuse it as an invalid parameter:
    // name the file by its full path in the system folder instead.
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    std::wstring path(folder, length);
    if (path.back() != L'\\')
        path += L'\\';
    path += fileName;
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace fw
