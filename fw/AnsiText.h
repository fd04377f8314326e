// 8-bit text in the thread's ANSI code page to UTF-16.
#pragma once

#include <cstddef>
#include <string>

namespace fw {

// Windows: MultiByteToWideChar with the thread's code page. Natively the
// bytes are read as Windows-1252. Returns false (and empty text) on failure.
bool AnsiToUtf16(const char* bytes, std::size_t count, std::u16string& text);

// The same into out, which has room for capacity units and lies apart from
// the bytes. Returns the units written: 0 on failure or when out is too small.
std::size_t AnsiToUtf16(const char* bytes, std::size_t count, char16_t* out, std::size_t capacity);

}  // namespace fw
