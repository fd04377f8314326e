// The counters behind every leak test, checked against objects made here: a
// counter that misreads would let every leak through.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include "support/GuiResources.h"

namespace {

TEST(GuiResources, TenBrushesAndThreeWindowsMoreAreCountedExactly)
{
    const DWORD gdi = CountGdiObjects();
    ASSERT_NE(gdi, 0u);
    HBRUSH brushes[10];
    for (int i = 0; i < 10; ++i) brushes[i] = ::CreateSolidBrush(RGB(i, 2, 3));
    EXPECT_EQ(CountGdiObjects(), gdi + 10);
    for (HBRUSH brush : brushes) ::DeleteObject(brush);
    EXPECT_EQ(CountGdiObjects(), gdi);

    // The first window of a thread brings the system's own (an input-method
    // window): made before the count.
    HWND first = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    const DWORD windows = CountProcessWindows();
    HWND top = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, top, nullptr, nullptr, nullptr);
    HWND grandchild = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 2, 2, child, nullptr, nullptr, nullptr);
    ASSERT_TRUE(top && child && grandchild);
    EXPECT_EQ(CountProcessWindows(), windows + 3);
    ::DestroyWindow(top);
    EXPECT_EQ(CountProcessWindows(), windows);
    ::DestroyWindow(first);
}

TEST(GuiResources, TheLeakCheckFailsOnGrowthBeyondItsAllowance)
{
    HWND top = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const GuiLeakCheck check;
    HBRUSH brushes[3];
    for (HBRUSH& brush : brushes) brush = ::CreateSolidBrush(RGB(9, 9, 9));
    EXPECT_NONFATAL_FAILURE(check.Expect(2, 0, "three brushes"), "three brushes");
    check.Expect(3, 0, "three brushes allowed");
    for (HBRUSH brush : brushes) ::DeleteObject(brush);
    ::DestroyWindow(top);
}

}  // namespace
