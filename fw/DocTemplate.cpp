/*
 * Builds documents and frames from the template's run-time class records, and answers questions
 * from its resource string, whose fields GetDocString picks by index through StringField.
 * SingleDocTemplate keeps a single document. OpenDocumentFile either reuses that document and its
 * frame after asking whether to save changes, or creates both. It then runs the document's New or
 * Open step and the frame's initial update. Documents point back to their template through
 * AddDocument and RemoveDocument.
 */
#include "fw/DocTemplate.h"

#include "fw/AppMessageBox.h"
#include "fw/Document.h"
#include "fw/FrameWnd.h"
#include "fw/Module.h"
#include "fw/View.h"
#include "fw/WinApp.h"

namespace fw {

namespace {

const wchar_t kFailedToCreateDoc[] = L"Failed to create empty document.";

}  // namespace

DocTemplate::DocTemplate(UINT resourceId, const RuntimeClass* docClass, const RuntimeClass* frameClass,
                         const RuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    m_strDocStrings = LoadStringResource(resourceId);
}

void DocTemplate::AddDocument(Document* doc)
{
    doc->m_pDocTemplate = this;
}

void DocTemplate::RemoveDocument(Document* doc)
{
    doc->m_pDocTemplate = nullptr;
}

std::wstring DocTemplate::GetDocString(DocStringIndex index) const
{
    return StringField(m_strDocStrings, static_cast<int>(index));
}

std::wstring DocTemplate::GetFilter() const
{
    std::wstring filter;
    const std::wstring name = GetDocString(kFilterName);
    const std::wstring ext = GetDocString(kFilterExt);
    if (!name.empty() && !ext.empty())
        filter = name + L"|*" + ext + L"|";
    // With the doc strings "Text" and ".txt" the result is "Text|*.txt|All Files (*.*)|*.*||";
    // when either string is empty, only the all-files entry remains.
    return filter + L"All Files (*.*)|*.*||";
}

std::wstring DocTemplate::GetDefaultExt() const
{
    std::wstring ext = GetDocString(kFilterExt);
    // ".txt" becomes "txt"; an extension written without the dot is returned unchanged.
    if (!ext.empty() && ext[0] == L'.')
        ext.erase(0, 1);
    return ext;
}

Document* DocTemplate::CreateNewDocument()
{
    CmdTarget* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<Document*>(object);
    // A record that creates no object, or one that is not a Document, yields null; the stray
    // object is deleted so that it is not leaked.
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

FrameWnd* DocTemplate::CreateNewFrame(Document* doc)
{
    CmdTarget* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<FrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    frame->m_bAutoDelete = true;  // nobody keeps the frame: it goes with its window
    // The context tells the frame which view class to create and which document and template to
    // attach the new view to.
    CreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = doc;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | kFwsAddToTitle, nullptr, &context))
        return nullptr;  // already deleted
    return frame;
}

std::wstring DocTemplate::DefaultTitle() const
{
    const std::wstring title = GetDocString(kDocName);
    return title.empty() ? std::wstring(L"Untitled") : title;
}

void DocTemplate::SetDefaultTitle(Document* doc)
{
    doc->SetTitle(DefaultTitle().c_str());
}

SingleDocTemplate::~SingleDocTemplate()
{
    if (m_pOnlyDoc)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void SingleDocTemplate::AddDocument(Document* doc)
{
    DocTemplate::AddDocument(doc);
    m_pOnlyDoc = doc;
}

void SingleDocTemplate::RemoveDocument(Document* doc)
{
    DocTemplate::RemoveDocument(doc);
    if (m_pOnlyDoc == doc)
        m_pOnlyDoc = nullptr;
}

Document* SingleDocTemplate::OpenDocumentFile(const wchar_t* path, BOOL makeVisible)
{
    WinApp* app = WinApp::Current();
    Document* doc = m_pOnlyDoc;
    FrameWnd* frame = nullptr;
    bool docCreated = false;
    if (doc) {
        // The one document again: New and Open act on it in place.
        if (!doc->SaveModified())
            return nullptr;
        // The frame is found through the document's first view; a document with no views gets a
        // new frame below.
        if (!doc->GetViews().empty())
            frame = doc->GetViews().front()->GetParentFrame();
    } else {
        doc = CreateNewDocument();
        docCreated = true;
    }
    if (!doc) {
        AppMessageBox(kFailedToCreateDoc);
        return nullptr;
    }
    bool frameCreated = false;
    if (!frame) {
        // A document without views is deleted with its last one: keep it
        // while the frame (and with it the view) is being built.
        const bool autoDelete = doc->m_bAutoDelete;
        doc->m_bAutoDelete = false;
        frame = CreateNewFrame(doc);
        doc->m_bAutoDelete = autoDelete;
        if (!frame) {
            AppMessageBox(kFailedToCreateDoc);
            // Only a document made by this call is deleted; a reused one stays the template's only
            // document.
            if (docCreated)
                delete doc;
            return nullptr;
        }
        frameCreated = true;
    }
    if (!path) {
        SetDefaultTitle(doc);
        // A failed New or Open destroys only a frame made by this call, so a frame that already
        // existed stays open on the reused document.
        if (!doc->OnNewDocument()) {
            if (frameCreated)
                frame->DestroyWindow();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(path)) {
            if (frameCreated)
                frame->DestroyWindow();
            return nullptr;
        }
        doc->SetPathName(path);
    }
    // The first frame created while the application has no main window becomes its main window.
    if (frameCreated && app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    frame->InitialUpdateFrame(doc, makeVisible);
    return doc;
}

}  // namespace fw

