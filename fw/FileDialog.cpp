/*
 * Wraps one open or save prompt: the constructor stores the caller's choices in m_request, DoModal
 * adds the owner window and asks Prompts::FileDialog, and the name accessors split the path kept
 * from an accepted answer.
 */
#include "fw/FileDialog.h"

#include "fw/PathParts.h"
#include "fw/WinApp.h"
#include "fw/Wnd.h"

namespace fw {

FileDialog::FileDialog(bool openDialog, const wchar_t* defaultExt, const wchar_t* fileName, DWORD flags,
                       const wchar_t* filter, Wnd* parent)
    : m_pParent(parent)
{
    m_request.open = openDialog;
    // Null arguments are stored as empty strings.
    m_request.defaultExt = defaultExt ? defaultExt : L"";
    m_request.fileName = fileName ? fileName : L"";
    m_request.flags = flags;
    m_request.filter = filter ? filter : L"";
}

int FileDialog::DoModal()
{
    Wnd* owner = m_pParent;
    if (!owner && WinApp::Current())
        owner = WinApp::Current()->m_pMainWnd;
    m_request.owner = owner ? owner->GetSafeHwnd() : nullptr;
    const FileDialogAnswer answer = Prompts::FileDialog(m_request);
    // An answer marked ok but with an empty path still counts as a cancel, and m_path keeps its
    // earlier value.
    if (!answer.ok || answer.path.empty())
        return IDCANCEL;
    m_path = answer.path;
    return IDOK;
}

std::wstring FileDialog::GetFileName() const
{
    return FileNameOf(m_path);
}

std::wstring FileDialog::GetFileExt() const
{
    return ExtensionOf(GetFileName());
}

}  // namespace fw
