/*
 * Pure functions for the splash screen's placement, transparent colour, class style and input
 * hiding; they take plain numbers, so they run without a window.
 */
#include "dialogs/SplashPlacement.h"

namespace {

constexpr std::uint32_t kClassSaveBits = 0x0800;
constexpr std::uint32_t kClassDoubleClicks = 0x0008;
constexpr std::uint32_t kClassDropShadow = 0x00020000;

}  // namespace

SplashPoint SplashPosition(std::uint32_t style, int width, int height, int screenCx, int screenCy,
                           const SplashRect* owner, SplashPoint current)
{
    // C++ division truncates toward zero, as the placement wants.
    if (style & SPLASH_CENTER_SCREEN)
        return {(screenCx - width) / 2, (screenCy - height) / 2};
    if ((style & SPLASH_CENTER_PARENT) && owner)
        return {owner->left + (owner->right - owner->left - width) / 2,
                owner->top + (owner->bottom - owner->top - height) / 2};
    return current;
}

bool SplashTransparentColour(std::int16_t red, std::int16_t green, std::int16_t blue, std::uint32_t* colour)
{
    // Only -1 means no colour; any other value keeps just its low byte, so red 255, green 0, blue
    // 255 gives 0x00FF00FF, red in the lowest byte.
    if (red == -1 || green == -1 || blue == -1)
        return false;
    *colour = (static_cast<std::uint32_t>(red) & 0xFF) | ((static_cast<std::uint32_t>(green) & 0xFF) << 8) |
              ((static_cast<std::uint32_t>(blue) & 0xFF) << 16);
    return true;
}

std::uint32_t SplashClassStyle(bool dropShadow)
{
    return kClassSaveBits | kClassDoubleClicks | (dropShadow ? kClassDropShadow : 0);
}

bool SplashHidesOnInput(std::uint32_t style, unsigned message)
{
    if (!(style & SPLASH_HIDE_ON_INPUT))
        return false;
    switch (message) {
    case 0x0100:  // WM_KEYDOWN
    case 0x0104:  // WM_SYSKEYDOWN
    case 0x0201:  // WM_LBUTTONDOWN
    case 0x0204:  // WM_RBUTTONDOWN
    case 0x0207:  // WM_MBUTTONDOWN
    case 0x00A1:  // WM_NCLBUTTONDOWN
    case 0x00A4:  // WM_NCRBUTTONDOWN
    case 0x00A7:  // WM_NCMBUTTONDOWN
        return true;
    default:
        return false;
    }
}
