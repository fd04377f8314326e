// Real key strokes for another process's window, as a user types them.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

struct KeyChord {
    const wchar_t* name;  // "Ctrl+O"
    bool ctrl;
    bool shift;
    bool alt;
    WORD key;  // virtual-key code
};

// Brings target to the front and types the chord: modifiers down, the key
// down and up, modifiers up. False when the input was refused.
bool TypeChord(HWND target, const KeyChord& chord);

}  // namespace e2e
