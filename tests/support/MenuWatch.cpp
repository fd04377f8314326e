/*
 * Two hooks on the current thread, set by the constructor and removed by the destructor, feed
 * file-level state that Menus and TakeReceivers read. The CBT hook counts each popup menu window
 * as it is created and arms a 50 ms timer that ends the menu. The call hook records each window
 * about to receive WM_CONTEXTMENU. The constructor resets both records, so a second watch clears
 * the counts of a first.
 */
#include "support/MenuWatch.h"

namespace {

int g_menus = 0;
std::vector<HWND> g_receivers;

// The timer has no window, so the system picked its id; killing it first stops the repeating timer
// from firing again once the menu is gone.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::EndMenu();
}

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        wchar_t name[16] = {};
        ::GetClassNameW(reinterpret_cast<HWND>(wParam), name, 16);
        // The system's class of popup menu windows.
        if (lstrcmpW(name, L"#32768") == 0) {
            ++g_menus;
            ::SetTimer(nullptr, 0, 50, &CloseMenu);
        }
    }
    // Passing every call on keeps any other hooks in the chain working.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CallHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == WM_CONTEXTMENU) g_receivers.push_back(call->hwnd);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

MenuWatch::MenuWatch()
{
    g_menus = 0;
    g_receivers.clear();
    m_cbtHook = ::SetWindowsHookExW(WH_CBT, &CbtHook, nullptr, ::GetCurrentThreadId());
    m_callHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CallHook, nullptr, ::GetCurrentThreadId());
}

MenuWatch::~MenuWatch()
{
    ::UnhookWindowsHookEx(m_callHook);
    ::UnhookWindowsHookEx(m_cbtHook);
}

int MenuWatch::Menus() const
{
    return g_menus;
}

std::vector<HWND> MenuWatch::TakeReceivers()
{
    std::vector<HWND> taken;
    taken.swap(g_receivers);
    return taken;
}
