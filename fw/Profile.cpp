/*
 * Reads and writes integer and string values in registry sections under HKEY_CURRENT_USER, below
 * the base path that SetBaseKey builds. Every accessor goes through OpenSection, which yields null
 * when no base path is set or the key cannot be opened, and each accessor closes the key before
 * returning. Reads fall back to the caller's default on any failure or type mismatch. Writes
 * create the section when it is missing and report success as a bool.
 */
#include "fw/Profile.h"

#include <vector>

namespace fw {

void Profile::SetBaseKey(const std::wstring& registryKey, const std::wstring& profileName)
{
    // An empty registry key clears the base path, so every later read returns its default and
    // every write fails.
    m_basePath = registryKey.empty() ? std::wstring() : L"Software\\" + registryKey + L"\\" + profileName;
}

HKEY Profile::OpenSection(const wchar_t* section, bool create) const
{
    if (m_basePath.empty() || !section)
        return nullptr;
    const std::wstring path = m_basePath + L"\\" + section;
    HKEY key = nullptr;
    LONG rc;
    // Creating asks for read and write access and makes missing parent keys. Opening only reads,
    // so a read never creates a missing section.
    if (create)
        rc = ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                               KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    else
        rc = ::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return rc == ERROR_SUCCESS ? key : nullptr;
}

bool Profile::CreateSection(const wchar_t* section) const
{
    HKEY key = OpenSection(section, true);
    if (!key)
        return false;
    ::RegCloseKey(key);
    return true;
}

UINT Profile::GetInt(const wchar_t* section, const wchar_t* entry, int defaultValue) const
{
    HKEY key = OpenSection(section, false);
    if (!key)
        return static_cast<UINT>(defaultValue);
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    const LONG rc = ::RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    // The value is used only when it is a REG_DWORD of exactly four bytes. Anything else,
    // including a missing entry, yields the default.
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(defaultValue);
    return value;
}

bool Profile::WriteInt(const wchar_t* section, const wchar_t* entry, int value) const
{
    HKEY key = OpenSection(section, true);
    if (!key)
        return false;
    const DWORD data = static_cast<DWORD>(value);
    const LONG rc = ::RegSetValueExW(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    ::RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

std::wstring Profile::GetString(const wchar_t* section, const wchar_t* entry, const wchar_t* defaultValue) const
{
    const std::wstring fallback = defaultValue ? defaultValue : L"";
    HKEY key = OpenSection(section, false);
    if (!key)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    LONG rc = ::RegQueryValueExW(key, entry, nullptr, &type, nullptr, &size);
    if (rc != ERROR_SUCCESS || type != REG_SZ) {
        ::RegCloseKey(key);
        return fallback;
    }
    // The first query only measured the data in bytes. One extra zeroed character keeps the buffer
    // terminated when the stored string has no terminator of its own.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    rc = ::RegQueryValueExW(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    ::RegCloseKey(key);
    if (rc != ERROR_SUCCESS)
        return fallback;
    return std::wstring(buffer.data());
}

bool Profile::WriteString(const wchar_t* section, const wchar_t* entry, const wchar_t* value) const
{
    HKEY key = OpenSection(section, true);
    if (!key)
        return false;
    LONG rc;
    if (value) {
        const std::wstring text = value;
        rc = ::RegSetValueExW(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    } else {
        rc = ::RegDeleteValueW(key, entry);  // a null value removes the entry
    }
    ::RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

}  // namespace fw
