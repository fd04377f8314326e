// The splash screen's decisions that need no window: its style bits, where it
// goes, its transparent colour, its window-class style and which input hides it.
#pragma once

#include <cstdint>

#include "dialogs/SplashRegion.h"

constexpr std::uint32_t SPLASH_FADE_IN = 0x01;
constexpr std::uint32_t SPLASH_FADE_OUT = 0x02;
constexpr std::uint32_t SPLASH_DROP_SHADOW = 0x04;
constexpr std::uint32_t SPLASH_CENTER_SCREEN = 0x08;
constexpr std::uint32_t SPLASH_CENTER_PARENT = 0x10;
constexpr std::uint32_t SPLASH_HIDE_ON_INPUT = 0x20;

struct SplashPoint {
    int x = 0;
    int y = 0;
};

// Centred on the full-screen area (cx, cy) with SPLASH_CENTER_SCREEN, else on
// the owner's window rectangle with SPLASH_CENTER_PARENT (when there is an
// owner), else `current` unchanged. Halving truncates toward zero.
SplashPoint SplashPosition(std::uint32_t style, int width, int height, int screenCx, int screenCy,
                           const SplashRect* owner, SplashPoint current);

// False when any component is -1 (no transparent colour); otherwise the
// COLORREF of the components' low bytes.
bool SplashTransparentColour(std::int16_t red, std::int16_t green, std::int16_t blue, std::uint32_t* colour);

// CS_SAVEBITS | CS_DBLCLKS, with CS_DROPSHADOW when asked for.
std::uint32_t SplashClassStyle(bool dropShadow);

// True for a key or mouse-button press when SPLASH_HIDE_ON_INPUT is set.
bool SplashHidesOnInput(std::uint32_t style, unsigned message);
