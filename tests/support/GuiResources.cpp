/*
 * Counts the process's live GDI objects and windows so a test can compare them before and after
 * its work. CountGdiObjects asks the system first, and reads Wine's handle table only when running
 * under Wine and that answer is 0. CountProcessWindows walks each top-level window of this process
 * and all its descendants. GuiLeakCheck takes both counts when it is built; Expect recounts,
 * prints both pairs, and fails when either count grew by more than its allowance.
 */
#include "support/GuiResources.h"

#include <gtest/gtest.h>
#include <winternl.h>

#include <cstdio>

// Wine answers GetGuiResources with 0; its GDI handle table (PEB offset 0x94
// on x86, 64K entries of 24 bytes, the object type at byte 14) shows the
// objects instead. The layout is checked by a calibration test.
DWORD CountGdiObjects()
{
    const DWORD counted = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted) return counted;
    // Without Wine's export in ntdll, a zero answer is final and is returned as unreadable.
    if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return 0;
    PROCESS_BASIC_INFORMATION basic = {};
    if (::NtQueryInformationProcess(::GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof(basic), nullptr))
        return 0;
    const auto* peb = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress);
    const auto* table = *reinterpret_cast<const unsigned char* const*>(peb + 0x94);
    if (!table) return 0;
    DWORD count = 0;
    // A slot counts as live when its type byte is nonzero, so the result is the number of used
    // slots.
    for (int i = 0; i < 0x10000; ++i)
        if (table[i * 24 + 14]) ++count;
    return count;
}

namespace {

BOOL CALLBACK CountOne(HWND, LPARAM param)
{
    ++*reinterpret_cast<DWORD*>(param);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM param)
{
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    // Windows of other processes are skipped together with all their descendants.
    if (pid == ::GetCurrentProcessId()) {
        ++*reinterpret_cast<DWORD*>(param);
        // Walks every descendant, not only the children.
        ::EnumChildWindows(hwnd, CountOne, param);
    }
    return TRUE;
}

}  // namespace

DWORD CountProcessWindows()
{
    DWORD windows = 0;
    ::EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

GuiLeakCheck::GuiLeakCheck() : m_gdi(CountGdiObjects()), m_windows(CountProcessWindows())
{
    // ADD_FAILURE does not stop the test, so construction still finishes and a later Expect still
    // runs.
    if (m_gdi == 0) ADD_FAILURE() << "the GDI object count cannot be read here";
    if (m_windows == 0) ADD_FAILURE() << "no window of this process was counted";
}

void GuiLeakCheck::Expect(DWORD moreGdi, DWORD moreWindows, const char* what) const
{
    const DWORD gdi = CountGdiObjects();
    const DWORD windows = CountProcessWindows();
    std::printf("[ counts   ] %s: GDI objects %lu -> %lu, windows %lu -> %lu\n", what,
                static_cast<unsigned long>(m_gdi), static_cast<unsigned long>(gdi),
                static_cast<unsigned long>(m_windows), static_cast<unsigned long>(windows));
    EXPECT_NE(gdi, 0u) << what << ": the GDI object count cannot be read here";
    // Only growth fails, and a count that drops passes; starting at 120 objects with moreGdi 2,
    // any count up to 122 passes.
    EXPECT_LE(gdi, m_gdi + moreGdi) << what;
    EXPECT_LE(windows, m_windows + moreWindows) << what;
}
