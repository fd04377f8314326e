// Document templates: which document, frame and view classes go together,
// created from their run-time class records, and the resource id of the
// frame and of the template's string:
// "title\ndocument name\nfile-new name\nfilter name\nfilter extension\nfile type id\nfile type name".
#pragma once

#include <string>

#include "fw/CmdTarget.h"

namespace fw {

class Document;
class FrameWnd;

class DocTemplate : public CmdTarget {
public:
    enum DocStringIndex {
        kWindowTitle, kDocName, kFileNewName, kFilterName, kFilterExt, kRegFileTypeId, kRegFileTypeName
    };

    DocTemplate(UINT resourceId, const RuntimeClass* docClass, const RuntimeClass* frameClass,
                const RuntimeClass* viewClass);

    // New (path null) or Open; returns the document, or null after a failure
    // that has been reported.
    virtual Document* OpenDocumentFile(const wchar_t* path, BOOL makeVisible = TRUE) = 0;
    virtual void AddDocument(Document* doc);
    virtual void RemoveDocument(Document* doc);

    std::wstring GetDocString(DocStringIndex index) const;
    // The file dialogs' filter: the template's own type, then all files.
    std::wstring GetFilter() const;
    std::wstring GetDefaultExt() const;  // without the dot; empty when none

    Document* CreateNewDocument();
    FrameWnd* CreateNewFrame(Document* doc);
    void SetDefaultTitle(Document* doc);
    // The title of a new document ("Untitled" when the resource names none).
    std::wstring DefaultTitle() const;

    UINT GetResourceId() const { return m_nIDResource; }

protected:
    UINT m_nIDResource;
    const RuntimeClass* m_pDocClass;
    const RuntimeClass* m_pFrameClass;
    const RuntimeClass* m_pViewClass;
    std::wstring m_strDocStrings;
};

// One document and one frame for the program's life: New and Open reuse them.
class SingleDocTemplate : public DocTemplate {
public:
    using DocTemplate::DocTemplate;
    ~SingleDocTemplate() override;

    Document* OpenDocumentFile(const wchar_t* path, BOOL makeVisible = TRUE) override;
    void AddDocument(Document* doc) override;
    void RemoveDocument(Document* doc) override;
    Document* GetOnlyDocument() const { return m_pOnlyDoc; }

private:
    Document* m_pOnlyDoc = nullptr;
};

}  // namespace fw
