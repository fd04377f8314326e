// A text file written as UTF-16 little-endian, exactly as given: no
// byte-order mark and no line-end translation (callers write "\r\n").
#pragma once

#include <string>

#include "fw/StreamFile.h"

namespace fw {

class StdioFile : public StreamFile {
public:
    bool WriteString(const std::wstring& text);
    bool WriteString(const wchar_t* text);
};

}  // namespace fw
