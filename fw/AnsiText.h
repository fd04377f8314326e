// 8-bit text in the thread's ANSI code page to UTF-16.
#pragma once

#include <cstddef>
#include <string>

namespace fw {

// Windows: MultiByteToWideChar with the thread's code page. Natively the
// bytes are read as Windows-1252. Returns false (and empty text) on failure.
bool AnsiToUtf16(const char* bytes, std::size_t count, std::u16string& text);

}  // namespace fw
