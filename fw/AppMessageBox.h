// The framework's own message box: captioned with the application's title,
// owned by the main window, shown through the prompt seam.
#pragma once

#include <windows.h>

#include <string>

namespace fw {

// Without an icon in type, OK and OK/Cancel boxes get the exclamation mark
// and Yes/No boxes the question mark. helpId is accepted and unused.
int AppMessageBox(const std::wstring& text, UINT type = MB_OK, UINT helpId = 0);
// The text of a string resource.
int AppMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

}  // namespace fw
