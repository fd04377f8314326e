// Watches this thread for context menus: counts every popup menu that opens
// (and closes it again, so that a test fails instead of hanging in the
// menu's loop), and records which windows a WM_CONTEXTMENU request reached.
#pragma once

#include <windows.h>

#include <vector>

class MenuWatch {
public:
    MenuWatch();
    ~MenuWatch();
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    int Menus() const;
    // The windows that received WM_CONTEXTMENU since the last call, in order.
    std::vector<HWND> TakeReceivers();

private:
    HHOOK m_cbtHook = nullptr;
    HHOOK m_callHook = nullptr;
};
