// Whether an empty filter box shows its prompt on the screen: its pixels
// against the prompt drawn in grey text at the box's left margin, centred
// in its height, on the box's face.
#pragma once

#include <windows.h>

#include <string>

#include "support/WindowPixels.h"

struct PromptCheck {
    PixelMatch match;
    int inkShown = 0;  // pixels of the prompt's letters that the screen shows
};

PromptCheck CheckPrompt(HWND box, COLORREF face, const std::wstring& prompt = L"<Filter>");
