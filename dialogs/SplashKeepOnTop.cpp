#include "dialogs/SplashKeepOnTop.h"

#include <algorithm>
#include <new>
#include <vector>

namespace splash_on_top {
namespace {

struct Watched {
    HWND splash;
    UINT message;
};

// The user-interface thread's splashes and its hook; used on that thread only.
std::vector<Watched> g_watched;
HHOOK g_hook = nullptr;

LRESULT CALLBACK OnFocusOrActivation(int code, WPARAM wParam, LPARAM lParam)
{
    // The hook runs before the change: the posted message arrives after it,
    // once Wine has raised the newly focused window.
    if (code == HCBT_SETFOCUS || code == HCBT_ACTIVATE)
        for (const Watched& w : g_watched)
            ::PostMessageW(w.splash, w.message, 0, 0);
    return ::CallNextHookEx(g_hook, code, wParam, lParam);
}

bool UnderWine()
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

bool Watch(HWND splash, UINT message)
{
    static const bool needed = UnderWine();
    if (!splash || !needed)
        return false;
    try {
        g_watched.push_back({splash, message});
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!g_hook)
        g_hook = ::SetWindowsHookExW(WH_CBT, &OnFocusOrActivation, nullptr, ::GetCurrentThreadId());
    if (!g_hook) {
        g_watched.pop_back();
        return false;
    }
    return true;
}

void Forget(HWND splash)
{
    g_watched.erase(std::remove_if(g_watched.begin(), g_watched.end(),
                                   [splash](const Watched& w) { return w.splash == splash; }),
                    g_watched.end());
    if (g_watched.empty() && g_hook) {
        ::UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
}

}  // namespace splash_on_top
