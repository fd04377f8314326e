// Reading the resources that the test executable links, as the program does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace restest {

// The raw bytes of a resource of this module; empty when there is none.
std::vector<uint8_t> ResourceBytes(UINT id, const wchar_t* type);

// String resource id exactly as stored (no terminator added or cut); nullopt-like: found false.
std::wstring ResourceString(UINT id, bool* found = nullptr);

uint16_t Le16(const std::vector<uint8_t>& b, size_t at);
uint32_t Le32(const std::vector<uint8_t>& b, size_t at);
uint32_t Be32(const std::vector<uint8_t>& b, size_t at);

}  // namespace restest
