// While one of these lives, Escape pressed anywhere in the thread calls it
// back instead of reaching the window with the focus: a drag that holds the
// mouse never has the keyboard focus, yet Escape must end it. The newest one
// hears it.
#pragma once

#include <windows.h>

#include <functional>

namespace kit {

class EscapeHook {
public:
    // onEscape runs on each press; it may destroy this object.
    explicit EscapeHook(std::function<void()> onEscape);
    ~EscapeHook();
    EscapeHook(const EscapeHook&) = delete;
    EscapeHook& operator=(const EscapeHook&) = delete;

private:
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam);

    std::function<void()> m_onEscape;
    HHOOK m_hook = nullptr;

    static EscapeHook* s_active;
};

}  // namespace kit
