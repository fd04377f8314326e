#include "kit/frame/EscapeHook.h"

#include <utility>

namespace kit {

EscapeHook* EscapeHook::s_active = nullptr;

EscapeHook::EscapeHook(std::function<void()> onEscape) : m_onEscape(std::move(onEscape))
{
    s_active = this;
    m_hook = ::SetWindowsHookExW(WH_KEYBOARD, &EscapeHook::Proc, nullptr, ::GetCurrentThreadId());
}

EscapeHook::~EscapeHook()
{
    if (m_hook) ::UnhookWindowsHookEx(m_hook);
    if (s_active == this) s_active = nullptr;
}

LRESULT CALLBACK EscapeHook::Proc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == VK_ESCAPE && s_active) {
        // The release is swallowed too, so the focused window sees no half of the key.
        if ((lParam & 0x80000000) == 0) {
            std::function<void()> onEscape = s_active->m_onEscape;  // the call may end the hook
            if (onEscape) onEscape();
        }
        return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace kit
