#include "results/QuillarnDoc.h"

FW_IMPLEMENT_DYNCREATE(CQuillarnDoc, fw::Document)

FW_BEGIN_MESSAGE_MAP(CQuillarnDoc, fw::Document)
FW_END_MESSAGE_MAP()

CQuillarnDoc::CQuillarnDoc() = default;

CQuillarnDoc::~CQuillarnDoc() = default;

BOOL CQuillarnDoc::OnNewDocument()
{
    if (!fw::Document::OnNewDocument())
        return FALSE;
    return TRUE;
}

void CQuillarnDoc::Serialize(fw::Archive& ar)
{
    // The entries live in the grid: a saved document is an empty file, and
    // an opened file is not read.
    if (ar.IsStoring()) {
        // nothing to store
    } else {
        // nothing to load
    }
}
