// A file in a fresh temporary folder, removed with the folder afterwards.
#pragma once

#include <string>

#include "support/Nk2Builder.h"

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::u16string& Path() const { return m_path; }  // no trailing separator
    std::u16string Join(const std::u16string& name) const;
    std::string NativePath() const;

private:
    std::u16string m_path;
};

class TempFile {
public:
    explicit TempFile(const Bytes& contents, const std::u16string& name = u"cache.nk2");
    const std::u16string& Path() const { return m_path; }

private:
    TempDir m_dir;
    std::u16string m_path;
};

// Test helpers over files by UTF-16 path.
bool WriteFileBytes(const std::u16string& path, const Bytes& bytes);
Bytes ReadFileBytes(const std::u16string& path);
bool SetReadOnly(const std::u16string& path, bool readOnly);
bool FileExists(const std::u16string& path);
long long ModificationTime(const std::u16string& path);
