/*
 * Keeps a document's file name, title, modified flag and list of views, and carries out Save and
 * Save As. DoFileSave decides whether a name must be asked for, and DoSave asks through a file
 * dialog when needed. OnSaveDocument then writes through Serialize and refuses the file the
 * document was opened from. Views register with AddView; removing the last one closes the document
 * and, with auto-delete set, deletes it.
 */
#include "fw/Document.h"

#include <algorithm>
#include <cwchar>

#include "fw/AppMessageBox.h"
#include "fw/DocTemplate.h"
#include "fw/FileDialog.h"
#include "fw/FrameWnd.h"
#include "fw/PathParts.h"
#include "fw/StdIds.h"
#include "fw/View.h"

namespace fw {

namespace {

const wchar_t kFailedToOpen[] = L"Failed to open document.";
const wchar_t kFailedToSave[] = L"Failed to save document.";

}  // namespace

FW_IMPLEMENT_DYNAMIC(Document, CmdTarget)

FW_BEGIN_MESSAGE_MAP(Document, CmdTarget)
FW_ON_COMMAND(ID_FILE_SAVE, &Document::OnFileSave)
FW_ON_COMMAND(ID_FILE_SAVE_AS, &Document::OnFileSaveAs)
FW_END_MESSAGE_MAP()

Document::Document() = default;

Document::~Document()
{
    // Attached views are told the document is gone and the template forgets it, so neither keeps a
    // pointer to the deleted object.
    for (View* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

BOOL Document::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    m_openedFrom = FileIdentity();
    SetModifiedFlag(false);
    return TRUE;
}

BOOL Document::OnOpenDocument(const wchar_t* path)
{
    StreamFile file;
    if (!path || !file.Open(path, StreamFile::kRead)) {
        AppMessageBox(kFailedToOpen);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(true);  // a half-read document is not the file's
    Archive ar(file, false);
    Serialize(ar);
    file.Close();
    // The file's identity is recorded only after a full read, so that IsOpenedFrom can compare
    // later saves against it.
    m_openedFrom = FileIdentity::Of(path);
    SetModifiedFlag(false);
    return TRUE;
}

bool Document::IsOpenedFrom(const wchar_t* path) const
{
    // A null or empty path never counts as the opened file.
    return path && *path && m_openedFrom.IsSameFileAs(FileIdentity::Of(path));
}

BOOL Document::OnSaveDocument(const wchar_t* path)
{
    StreamFile file;
    // A null path, the opened file itself, or a file that cannot be created is reported and fails
    // the save; the modified flag is left set.
    if (!path || IsOpenedFrom(path) || !file.Open(path, StreamFile::kCreateWrite)) {
        AppMessageBox(kFailedToSave);
        return FALSE;
    }
    Archive ar(file, true);
    Serialize(ar);
    file.Close();
    SetModifiedFlag(false);
    return TRUE;
}

void Document::OnCloseDocument()
{
    DeleteContents();
    // With auto-delete set the object deletes itself, so callers must not use it after this call.
    if (m_bAutoDelete)
        delete this;
}

void Document::DeleteContents()
{
}

void Document::Serialize(Archive&)
{
}

BOOL Document::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const std::wstring name = m_strTitle.empty() ? std::wstring(L"Untitled") : m_strTitle;
    // Any answer other than Cancel or Yes drops the changes and lets the caller go on.
    switch (AppMessageBox(L"Save changes to " + name + L"?", MB_YESNOCANCEL)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL Document::DoSave(const wchar_t* path, BOOL replace)
{
    std::wstring newName = path ? path : L"";
    if (newName.empty()) {
        const bool fromOpenedFile = IsOpenedFrom(m_strPathName.c_str());
        // For a document opened from its file, the stored path is not offered; any other stored
        // path is.
        newName = fromOpenedFile ? std::wstring() : m_strPathName;
        if (newName.empty()) {
            // The opened file's own name would invite writing over it.
            newName = fromOpenedFile && m_pDocTemplate ? m_pDocTemplate->DefaultTitle() : m_strTitle;
            // A title is not always a valid file name.
            newName.erase(std::remove_if(newName.begin(), newName.end(),
                                         [](wchar_t c) { return std::wcschr(L"\\/:*?\"<>|", c) != nullptr; }),
                          newName.end());
        }
        std::wstring filter;
        std::wstring ext;
        // Without a template, the filter and extension stay empty and the dialog gets no default
        // extension.
        if (m_pDocTemplate) {
            filter = m_pDocTemplate->GetFilter();
            ext = m_pDocTemplate->GetDefaultExt();
        }
        FileDialog dialog(false, ext.empty() ? nullptr : ext.c_str(), newName.c_str(),
                          OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str());
        dialog.m_request.title = L"Save As";
        if (dialog.DoModal() != IDOK)
            return FALSE;
        newName = dialog.GetPathName();
    }
    if (!OnSaveDocument(newName.c_str()))
        return FALSE;
    // With replace, SetPathName renames the document and retitles its frames.
    if (replace)
        SetPathName(newName.c_str());
    return TRUE;
}

BOOL Document::DoFileSave()
{
    // A file that no longer exists also gives INVALID_FILE_ATTRIBUTES and so leads to the dialog.
    const DWORD attributes = m_strPathName.empty() ? INVALID_FILE_ATTRIBUTES
                                                   : ::GetFileAttributesW(m_strPathName.c_str());
    // A document without a file, or whose file has become read-only, or that
    // was opened from its file, asks for a name.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) ||
        IsOpenedFrom(m_strPathName.c_str()))
        return DoSave(nullptr);
    return DoSave(m_strPathName.c_str());
}

void Document::OnFileSave()
{
    DoFileSave();
}

void Document::OnFileSaveAs()
{
    DoSave(nullptr);
}

void Document::SetPathName(const wchar_t* path)
{
    m_strPathName = path ? path : L"";
    // The title is what FileNameOf takes from the path; SetTitle then passes it on to each view's
    // frame.
    SetTitle(FileNameOf(m_strPathName).c_str());
}

void Document::SetTitle(const wchar_t* title)
{
    m_strTitle = title ? title : L"";
    UpdateFrameCounts();
}

void Document::AddView(View* view)
{
    // Null views and views already listed are ignored, so each view appears once.
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void Document::RemoveView(View* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
    // The last view gone: so is the document.
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void Document::UpdateFrameCounts()
{
    for (View* view : m_views) {
        // Views that are not inside a frame are skipped.
        if (FrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

}  // namespace fw
