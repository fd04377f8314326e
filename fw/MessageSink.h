// The synchronous message send by which the core reports to a window.
#pragma once

#include "fw/Platform.h"

namespace fw {

#ifndef _WIN32
// Native stand-in for a window: something that handles sent messages.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
#endif

// SendMessageW on Windows; a direct call of the receiver natively.
// A null window receives nothing.
LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace fw
