#include "fw/NestedBoxGuard.h"

namespace fw {

namespace {

bool IsOpenBox(HWND hwnd)
{
    wchar_t className[16] = {};
    ::GetClassNameW(hwnd, className, 16);
    // Dialog boxes only: the main window stays as its own boxes leave it.
    return lstrcmpW(className, L"#32770") == 0 && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd);
}

struct Disabling {
    HWND owner;
    std::vector<HWND>* disabled;
};

BOOL CALLBACK DisableOpenBox(HWND hwnd, LPARAM param)
{
    auto* disabling = reinterpret_cast<Disabling*>(param);
    if (hwnd != disabling->owner && IsOpenBox(hwnd)) {
        ::EnableWindow(hwnd, FALSE);
        disabling->disabled->push_back(hwnd);
    }
    return TRUE;
}

bool IsOwnedBy(HWND hwnd, HWND owner)
{
    for (HWND o = ::GetWindow(hwnd, GW_OWNER); o; o = ::GetWindow(o, GW_OWNER)) {
        if (o == owner)
            return true;
    }
    return false;
}

struct OwnerSearch {
    HWND requested;
    HWND found;
};

BOOL CALLBACK FindBoxOwnedBy(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<OwnerSearch*>(param);
    if (IsOpenBox(hwnd) && IsOwnedBy(hwnd, search->requested)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND NestedBoxGuard::ModalOwnerFor(HWND requested)
{
    if (!requested || ::IsWindowEnabled(requested))
        return requested;
    // Properly nested, one box over requested takes input: the active one,
    // or (with another program in front) the one found among the thread's.
    HWND active = ::GetActiveWindow();
    if (active && IsOpenBox(active) && IsOwnedBy(active, requested))
        return active;
    OwnerSearch search = {requested, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindBoxOwnedBy, reinterpret_cast<LPARAM>(&search));
    return search.found ? search.found : requested;
}

NestedBoxGuard::NestedBoxGuard(HWND owner)
{
    Disabling disabling = {owner, &m_disabled};
    ::EnumThreadWindows(::GetCurrentThreadId(), &DisableOpenBox, reinterpret_cast<LPARAM>(&disabling));
}

NestedBoxGuard::~NestedBoxGuard()
{
    for (HWND hwnd : m_disabled) {
        if (::IsWindow(hwnd))
            ::EnableWindow(hwnd, TRUE);
    }
}

}  // namespace fw
