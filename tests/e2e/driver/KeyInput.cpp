#include "KeyInput.h"

#include <vector>

namespace e2e {

namespace {

INPUT KeyEvent(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // Insert, Delete and the like are extended keys; without the flag they
    // arrive as the number pad's.
    if (key == VK_INSERT || key == VK_DELETE)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return input;
}

}  // namespace

bool TypeChord(HWND target, const KeyChord& chord)
{
    // A user clicks the window first; the keys go to whatever has the focus in it.
    SetForegroundWindow(target);
    std::vector<WORD> modifiers;
    if (chord.ctrl)
        modifiers.push_back(VK_CONTROL);
    if (chord.shift)
        modifiers.push_back(VK_SHIFT);
    if (chord.alt)
        modifiers.push_back(VK_MENU);
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyEvent(modifier, false));
    inputs.push_back(KeyEvent(chord.key, false));
    inputs.push_back(KeyEvent(chord.key, true));
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        inputs.push_back(KeyEvent(*it, true));
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return sent == inputs.size();
}

}  // namespace e2e
