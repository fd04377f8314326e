#include "support/GuiResources.h"

#include <winternl.h>

// Live GDI objects of the process. Wine answers GetGuiResources with 0; its
// GDI handle table (PEB offset 0x94 on x86, 64K entries of 24 bytes, the
// object type at byte 14) shows them instead.
DWORD CountGdiObjects()
{
    const DWORD counted = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted) return counted;
    if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return 0;
    PROCESS_BASIC_INFORMATION basic = {};
    if (::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof(basic), nullptr))
        return 0;
    const auto* peb = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress);
    const auto* table = *reinterpret_cast<const unsigned char* const*>(peb + 0x94);
    if (!table) return 0;
    DWORD count = 0;
    for (int i = 0; i < 0x10000; ++i)
        if (table[i * 24 + 14]) ++count;
    return count;
}

namespace {

BOOL CALLBACK CountWindow(HWND hwnd, LPARAM param)
{
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid == ::GetCurrentProcessId()) {
        ++*reinterpret_cast<DWORD*>(param);
        ::EnumChildWindows(hwnd, CountWindow, param);
    }
    return TRUE;
}

}  // namespace

// Wine answers 0 here too; the windows of the process stand in for them.
DWORD CountUserObjects()
{
    const DWORD counted = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
    if (counted) return counted;
    DWORD windows = 0;
    ::EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}
