// Real message boxes nested in one thread: while the later one is open, the
// earlier one takes no input, so the owner is never enabled beneath a box.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "fw/Prompts.h"

namespace {

struct Nesting {
    HWND owner = nullptr;
    HWND firstOwner = nullptr;
    HWND first = nullptr;
    bool firstEnabledUnderSecond = true;
    bool ownerEnabledUnderSecond = true;
    bool firstEnabledAfterSecond = false;
    bool ownerEnabledAfterSecond = true;
};
Nesting g_nesting;

struct BoxSearch {
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK MatchBox(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<BoxSearch*>(param);
    wchar_t cls[16] = {};
    wchar_t text[64] = {};
    ::GetClassNameW(hwnd, cls, 16);
    ::GetWindowTextW(hwnd, text, 64);
    if (std::wstring(cls) == L"#32770" && std::wstring(text) == search->caption) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND BoxWithCaption(const wchar_t* caption)
{
    BoxSearch search = {caption, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Runs inside the second box's loop.
void CALLBACK UnderSecond(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND second = BoxWithCaption(L"Second");
    if (!second)
        return;
    ::KillTimer(nullptr, id);
    g_nesting.firstEnabledUnderSecond = ::IsWindowEnabled(g_nesting.first) != FALSE;
    g_nesting.ownerEnabledUnderSecond = ::IsWindowEnabled(g_nesting.owner) != FALSE;
    ::PostMessageW(second, WM_COMMAND, IDOK, 0);
}

// Runs inside the first box's loop: opens the second box there.
void CALLBACK UnderFirst(HWND, UINT, UINT_PTR id, DWORD)
{
    g_nesting.first = BoxWithCaption(L"First");
    if (!g_nesting.first)
        return;
    ::KillTimer(nullptr, id);
    ::SetTimer(nullptr, 0, 50, &UnderSecond);
    fw::Prompts::MessageBox(g_nesting.owner, L"later", L"Second", MB_OK);
    g_nesting.firstEnabledAfterSecond = ::IsWindowEnabled(g_nesting.first) != FALSE;
    g_nesting.ownerEnabledAfterSecond = ::IsWindowEnabled(g_nesting.owner) != FALSE;
    ::PostMessageW(g_nesting.first, WM_COMMAND, IDOK, 0);
}

// The earlier box owned by the window (a Stop question) or by nobody (Log's
// dialog); the later one asks for the window as its owner (the notice).
TEST(NestedBoxes, AnEarlierBoxWaitsWhileALaterOneIsOpen)
{
    ASSERT_EQ(fw::Prompts::Installed(), nullptr);
    for (const bool firstOwned : {true, false}) {
        SCOPED_TRACE(firstOwned ? "earlier box owned by the window" : "earlier box without owner");
        g_nesting = Nesting();
        g_nesting.owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                            nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(g_nesting.owner, nullptr);
        ::SetTimer(nullptr, 0, 50, &UnderFirst);
        fw::Prompts::MessageBox(firstOwned ? g_nesting.owner : nullptr, L"earlier", L"First", MB_OK);

        ASSERT_NE(g_nesting.first, nullptr);
        EXPECT_FALSE(g_nesting.firstEnabledUnderSecond) << "the earlier box could be answered under the later one";
        EXPECT_FALSE(g_nesting.ownerEnabledUnderSecond);
        EXPECT_TRUE(g_nesting.firstEnabledAfterSecond);
        // Only the earlier box that holds the window keeps it disabled.
        EXPECT_EQ(g_nesting.ownerEnabledAfterSecond, !firstOwned)
            << "closing the later box changed the window beneath the earlier";
        EXPECT_TRUE(::IsWindowEnabled(g_nesting.owner));
        ::DestroyWindow(g_nesting.owner);
    }
}

}  // namespace
