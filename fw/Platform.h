// The few Windows types that the portable core uses. On Windows they are the
// real ones; the native build gets stand-ins of the same size and meaning.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdint>

namespace fw {
class NativeWindow;
}
typedef fw::NativeWindow* HWND;
typedef unsigned int UINT;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#endif
