// The two conversions that turn binary (0x0102) property data into UTF-16 text.
#pragma once

#include <cstdint>

// Entry ids become uppercase hexadecimal; any other binary is read as ANSI
// text up to its first zero byte. Returns a new malloc'd buffer holding the
// text without terminator (null when empty) and sets size to its byte count.
void* ConvertBinaryData(std::uint16_t propId, const void* data, std::uint32_t dataSize, std::uint32_t& textSize);
