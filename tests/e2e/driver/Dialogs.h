// Dialogs of another process: message boxes, file dialogs and the program's
// own modal dialogs, all top-level windows of class #32770.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

struct DialogFilter {
    DWORD pid = 0;  // 0: any process
    std::wstring caption;
    bool matchCaption = false;
    HWND owner = nullptr;  // null: any owner
};

std::vector<HWND> FindDialogs(const DialogFilter& filter);
std::string DialogJson(HWND dialog);

// The message of a message box (the static 0xFFFF); for another dialog, its
// static texts joined by newlines.
std::wstring MessageText(HWND dialog);
bool PressButton(HWND dialog, long id);
// The edit that takes the file name of an open or save dialog, or null.
HWND FileNameEdit(HWND dialog);

}  // namespace e2e
