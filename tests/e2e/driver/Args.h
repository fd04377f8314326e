// The driver's command line: "--key value" pairs and bare "--flag"s after the
// subcommand name.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace e2e {

class Args {
public:
    Args(int argc, wchar_t** argv, int first);

    bool Has(const wchar_t* key) const;
    std::wstring Text(const wchar_t* key, const std::wstring& fallback = L"") const;
    // Decimal or 0x-prefixed hexadecimal; fallback when absent or malformed.
    long long Number(const wchar_t* key, long long fallback = 0) const;
    HWND Hwnd(const wchar_t* key) const;
    // Returns the first key given that no command accepts, or empty.
    std::wstring Unknown(std::initializer_list<const wchar_t*> accepted) const;

private:
    std::map<std::wstring, std::wstring> m_values;
};

long long ParseNumber(const std::wstring& text, long long fallback);

}  // namespace e2e
