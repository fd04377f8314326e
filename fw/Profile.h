// The application's settings in the registry: sections (sub-keys) under
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>.
#pragma once

#include <windows.h>

#include <string>

namespace fw {

class Profile {
public:
    // Nothing is read or written until a base key is set.
    void SetBaseKey(const std::wstring& registryKey, const std::wstring& profileName);
    bool HasBaseKey() const { return !m_basePath.empty(); }
    const std::wstring& BasePath() const { return m_basePath; }  // "Software\<key>\<profile>"

    UINT GetInt(const wchar_t* section, const wchar_t* entry, int defaultValue) const;
    bool WriteInt(const wchar_t* section, const wchar_t* entry, int value) const;
    std::wstring GetString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue) const;
    bool WriteString(const wchar_t* section, const wchar_t* entry, const wchar_t* value) const;
    // Opens the section, creating it (and the keys above it) when missing.
    bool CreateSection(const wchar_t* section) const;

private:
    HKEY OpenSection(const wchar_t* section, bool create) const;

    std::wstring m_basePath;
};

}  // namespace fw
