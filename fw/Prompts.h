// The one seam through which every message box and file dialog of the
// program is shown. The shipped program shows the real ones; a test
// installs an answerer that answers them from a script and records them.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

namespace fw {

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = MB_OK;
};

struct FileDialogRequest {
    bool open = true;         // open, else save
    HWND owner = nullptr;
    std::wstring filter;      // "Name (*.x)|*.x|All|*.*||"
    std::wstring defaultExt;  // without the dot; added when the name has none
    std::wstring fileName;    // initial name
    std::wstring initialDir;  // empty: the system's choice
    std::wstring title;       // empty: the system's
    DWORD flags = 0;          // OFN_ flags
};

struct FileDialogAnswer {
    bool ok = false;
    std::wstring path;
};

class PromptAnswerer {
public:
    virtual ~PromptAnswerer() = default;
    virtual int AnswerMessageBox(const MessageBoxRequest& request) = 0;
    virtual FileDialogAnswer AnswerFileDialog(const FileDialogRequest& request) = 0;
};

class Prompts {
public:
    // MessageBoxW, or the installed answerer. Returns the button id.
    static int MessageBox(const MessageBoxRequest& request);
    static int MessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);
    // GetOpenFileNameW / GetSaveFileNameW, or the installed answerer.
    static FileDialogAnswer FileDialog(const FileDialogRequest& request);

    // A test's answerer (null: the real prompts again). Not owned.
    static void Install(PromptAnswerer* answerer);
    static PromptAnswerer* Installed();

    // The filter in the system's form: '|' becomes '\0', ending in two.
    static std::wstring SystemFilter(const std::wstring& filter);
};

}  // namespace fw
