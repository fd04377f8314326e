/*
 * Sends a message synchronously and returns the receiver's result, or 0 for a null window.
 */
#include "fw/MessageSink.h"

namespace fw {

LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!window)
        return 0;
#ifdef _WIN32
    return ::SendMessageW(window, message, wParam, lParam);
#else
    return window->OnMessage(message, wParam, lParam);
#endif
}

}  // namespace fw
