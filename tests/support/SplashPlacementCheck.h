// Where the program's splash must stand: 500 x 280, centred on the
// full-screen area, its region the whole picture (bitmap 347 has no key pixel).
#pragma once

#include <windows.h>

#include <string>

// Empty when the window stands so; otherwise what is wrong.
std::string WholeCentredSplashFault(HWND splash);
