/*
 * Asks for a save path through fw::Prompts instead of showing the common dialog itself, then
 * copies the chosen path and its file name into the buffers that m_ofn points at, where callers
 * read the answer.
 */
#include "dialogs/SaveFileDlg.h"

#include <cwchar>
#include <string>

#include "fw/PathParts.h"
#include "fw/Prompts.h"

CSaveFileDlg::CSaveFileDlg() : m_ofn{}, m_szFileTitle{}, m_szFileName{}
{
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = 2600;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = 2600;
}

int CSaveFileDlg::DoModal(const wchar_t* filter, const wchar_t* defaultExt, const wchar_t* title)
{
    m_szFileName[0] = L'\0';
    m_szFileTitle[0] = L'\0';
    m_ofn.lpstrDefExt = defaultExt;
    m_ofn.lpstrTitle = title;
    m_ofn.Flags = OFN_OVERWRITEPROMPT;

    // Through the prompt seam, so that a test can answer it.
    fw::FileDialogRequest request;
    request.open = false;
    request.owner = nullptr;
    request.filter = filter ? filter : L"";
    request.defaultExt = defaultExt ? defaultExt : L"";
    request.title = title ? title : L"";
    request.flags = m_ofn.Flags;
    const fw::FileDialogAnswer answer = fw::Prompts::FileDialog(request);
    // A path of 2600 characters or more is refused, so the copy below always fits the buffer with
    // its terminator.
    if (!answer.ok || answer.path.size() >= 2600)
        return 0;
    std::wcscpy(m_szFileName, answer.path.c_str());
    std::wcscpy(m_szFileTitle, fw::FileNameOf(answer.path).c_str());
    return 1;
}
