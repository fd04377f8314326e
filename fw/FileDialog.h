// The open and save file dialogs, shown through the prompt seam.
#pragma once

#include <string>

#include "fw/Prompts.h"

namespace fw {

class Wnd;

class FileDialog {
public:
    // filter in the form "Name (*.x)|*.x||"; defaultExt without the dot. A
    // null parent makes the application's main window the owner.
    FileDialog(bool openDialog, const wchar_t* defaultExt = nullptr, const wchar_t* fileName = nullptr,
               DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
               Wnd* parent = nullptr);

    // IDOK with a path chosen, else IDCANCEL.
    int DoModal();
    const std::wstring& GetPathName() const { return m_path; }
    std::wstring GetFileName() const;  // the name with its extension, without the folder
    std::wstring GetFileExt() const;   // without the dot

    FileDialogRequest m_request;  // flags, title, ... may be changed before DoModal

private:
    Wnd* m_pParent;
    std::wstring m_path;
};

}  // namespace fw
