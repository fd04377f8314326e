/*
 * Turns the words after the subcommand into a map from key to value. Each "--key" takes the next
 * word as its value unless that word also starts with "--". A stray word is stored under "?" plus
 * the word, so Unknown can report it. Text, Number and Hwnd read the map and fall back to a
 * default. Unknown walks the keys in the map's sorted order, not in command-line order.
 */
#include "Args.h"

#include <cwchar>

namespace e2e {

Args::Args(int argc, wchar_t** argv, int first)
{
    // For example, "--pid 42 --json --column -1" gives pid=42, json="" and column="-1". A key
    // given twice keeps its last value.
    for (int i = first; i < argc; ++i) {
        std::wstring token = argv[i];
        if (token.rfind(L"--", 0) != 0) {
            m_values[L"?" + token] = L"";  // stray word: reported by Unknown
            continue;
        }
        std::wstring key = token.substr(2);
        // A value may itself start with a dash (a negative number), never with "--".
        if (i + 1 < argc && std::wstring(argv[i + 1]).rfind(L"--", 0) != 0)
            m_values[key] = argv[++i];
        else
            m_values[key] = L"";
    }
}

bool Args::Has(const wchar_t* key) const { return m_values.count(key) != 0; }

std::wstring Args::Text(const wchar_t* key, const std::wstring& fallback) const
{
    auto it = m_values.find(key);
    return it == m_values.end() ? fallback : it->second;
}

long long ParseNumber(const std::wstring& text, long long fallback)
{
    if (text.empty())
        return fallback;
    wchar_t* end = nullptr;
    // Base 0 accepts decimal, a "0x" hexadecimal prefix, and a leading "0" as octal, so "010"
    // reads as 8. Any trailing character, as in "12ms", gives the fallback.
    long long value = std::wcstoll(text.c_str(), &end, 0);
    return (end && *end == 0) ? value : fallback;
}

long long Args::Number(const wchar_t* key, long long fallback) const
{
    return ParseNumber(Text(key), fallback);
}

HWND Args::Hwnd(const wchar_t* key) const
{
    // A window handle given as a number, such as "0x1A2B". A missing or malformed value gives a
    // null handle.
    return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(Number(key, 0)));
}

std::wstring Args::Unknown(std::initializer_list<const wchar_t*> accepted) const
{
    for (const auto& entry : m_values) {
        bool known = false;
        for (const wchar_t* key : accepted)
            known = known || entry.first == key;
        if (!known)
            return entry.first[0] == L'?' ? entry.first.substr(1) : L"--" + entry.first;
    }
    return L"";
}

}  // namespace e2e
