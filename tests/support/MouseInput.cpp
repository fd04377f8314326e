#include "support/MouseInput.h"

INPUT MouseInputAt(POINT screen, DWORD buttonFlags)
{
    const int w = ::GetSystemMetrics(SM_CXSCREEN);
    const int h = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Rounded up, so that the system's scaling back lands on the pixel.
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + w - 1) / w);
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + h - 1) / h);
    input.mi.dwFlags = buttonFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}
