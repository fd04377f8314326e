// What a user can do to the main window while it is enabled: the ribbon's
// commands, the classic menu's items, their accelerator keys and closing it.
#pragma once

#include <windows.h>

#include <vector>

#include "KeyInput.h"
#include "RandomSource.h"

namespace e2e {

enum class ActionKind {
    Command,  // WM_COMMAND, as a ribbon button or a menu item sends it
    Keys,     // real key strokes: the accelerators and Alt+F4
    Close,    // WM_CLOSE, as the caption's close button sends it
};

struct UserAction {
    const wchar_t* name;
    ActionKind kind;
    WORD id;  // the command id for Command
    KeyChord chord;  // for Keys
    unsigned weight;  // how often, against the others
};

const std::vector<UserAction>& UserActions();
const UserAction& PickAction(RandomSource& random);
bool Perform(HWND mainWindow, const UserAction& action);

// The ribbon's Stop and the caption's close, for the end of a run.
const UserAction& StopAction();
const UserAction& CloseAction();

}  // namespace e2e
