// The document: what the template's New, Open, Save and Save As act on. It
// reads and writes itself through Serialize; its views show it.
#pragma once

#include <string>
#include <vector>

#include "fw/CmdTarget.h"
#include "fw/FileIdentity.h"
#include "fw/StreamFile.h"

namespace fw {

class DocTemplate;
class View;

class Document : public CmdTarget {
    FW_DECLARE_DYNAMIC(Document)
    FW_DECLARE_MESSAGE_MAP()
public:
    Document();
    ~Document() override;

    // Empties the document for New; true on success.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; reports a file that cannot be opened.
    virtual BOOL OnOpenDocument(const wchar_t* path);
    // Writes the file through Serialize; reports a file that cannot be created.
    // Never writes over the file the document was opened from: the document
    // may hold less than that file, and writing would lose the rest.
    virtual BOOL OnSaveDocument(const wchar_t* path);
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(Archive& ar);
    // Asks whether to save a modified document; false: cancelled.
    virtual BOOL SaveModified();
    // Saves into path, or into a name asked for when path is null or empty
    // (for a document opened from a file, a name as for a new document).
    // With replace the document takes the new name.
    virtual BOOL DoSave(const wchar_t* path, BOOL replace = TRUE);
    BOOL DoFileSave();

    void OnFileSave();
    void OnFileSaveAs();

    const std::wstring& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const wchar_t* path);
    const std::wstring& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const wchar_t* title);
    // Whether path names the file the document was last opened from.
    bool IsOpenedFrom(const wchar_t* path) const;
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    DocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(View* view);
    void RemoveView(View* view);
    const std::vector<View*>& GetViews() const { return m_views; }
    // Puts the document's title into its views' frames.
    void UpdateFrameCounts();

    DocTemplate* m_pDocTemplate = nullptr;
    // Deleted when its last view goes.
    bool m_bAutoDelete = true;

protected:
    std::wstring m_strPathName;
    std::wstring m_strTitle;
    bool m_bModified = false;
    std::vector<View*> m_views;
    FileIdentity m_openedFrom;
};

}  // namespace fw
