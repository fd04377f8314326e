// The program's open dialogs and boxes as a random run sees them, and the
// answers it gives them: a name or Cancel for a file dialog, a button for a box.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "RandomSource.h"

namespace e2e {

extern const wchar_t kStopQuestion[];
extern const wchar_t kCloseQuestion[];
extern const wchar_t kCloseRefusal[];

struct OpenDialog {
    HWND hwnd = nullptr;
    HWND owner = nullptr;
    std::wstring caption;
    std::wstring text;  // a box's message
    bool fileDialog = false;
    bool saveDialog = false;  // a file dialog that asks for a name to write
    bool enabled = false;  // false while a box of its own is open over it
};

// Every visible dialog of the process.
std::vector<OpenDialog> DialogsOf(DWORD pid);

// The names a file dialog may be given.
struct AnswerNames {
    std::vector<std::wstring> cacheFiles;  // for an open dialog
    std::wstring missingFile;  // a file that does not exist
    std::wstring cacheFolder;  // a folder: the dialog goes into it
    std::vector<std::wstring> saveNames;  // for a save dialog; some exist after a while
    std::wstring missingFolderName;  // a name inside a folder that does not exist
};

struct Answer {
    std::wstring description;  // for the run's log
    long button = 0;  // the box's button pressed, 0 for a file dialog
    bool done = false;  // the button was pressed or the name given
    bool closes = true;  // false for a folder name: the dialog goes into it and stays
};

Answer AnswerAtRandom(const OpenDialog& dialog, RandomSource& random, const AnswerNames& names);
// The answer that leads out: Cancel, No to an overwrite, Yes to stopping and closing.
Answer AnswerToLeave(const OpenDialog& dialog);

// Waits until the answered dialog has closed or asks something back.
bool WaitAnswered(const OpenDialog& dialog, DWORD timeoutMs);

}  // namespace e2e
