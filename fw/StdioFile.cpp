#include "fw/StdioFile.h"

#include <cwchar>

namespace fw {

// wchar_t is UTF-16 little-endian on Windows, so the text goes out as stored.
bool StdioFile::WriteString(const std::wstring& text)
{
    return Write(text.data(), text.size() * sizeof(wchar_t));
}

bool StdioFile::WriteString(const wchar_t* text)
{
    return text ? Write(text, std::wcslen(text) * sizeof(wchar_t)) : true;
}

}  // namespace fw
