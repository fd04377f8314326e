// The kit's message box: the program's own notices, shown through the
// framework's prompt seam so that tests can answer them.
#pragma once

#include <windows.h>

#include <string>

namespace kit {

// Like MessageBoxW; owner may be null (no owner window). Returns the button id.
int MessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);

}  // namespace kit
