// The document of the single-document template. It holds no data: the
// recovered entries live in the result grid.
#pragma once

#include "fw/Document.h"

class CQuillarnDoc : public fw::Document {
    FW_DECLARE_DYNCREATE(CQuillarnDoc)
    FW_DECLARE_MESSAGE_MAP()
public:
    CQuillarnDoc();
    ~CQuillarnDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(fw::Archive& ar) override;
};
