// The Save command's folder on disk: one listing, then each card created
// with CREATE_NEW, so a name that exists is found by the creation itself.
#pragma once

#include "nk2/EntryExport.h"

class CExportFolder : public IExportFolder {
public:
    std::vector<std::u16string> ListNames(const std::u16string& folder) override;
    Created CreateNew(const std::u16string& path, const std::string& bytes) override;
    bool Replace(const std::u16string& path, const std::string& bytes) override;
};
