// Conversions between UTF-16 and UTF-8, lossless for every valid text.
#pragma once

#include <string>

namespace fw {

// A lone surrogate becomes U+FFFD; nothing else changes.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);

#ifdef _WIN32
inline const wchar_t* AsWide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
inline std::u16string FromWide(const std::wstring& s) { return std::u16string(s.begin(), s.end()); }
#endif

}  // namespace fw
