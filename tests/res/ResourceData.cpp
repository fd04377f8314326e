/*
 * Reads resources linked into the running executable, found through GetModuleHandleW(nullptr), and
 * decodes integers from byte vectors. Every byte is read through vector::at, so a buffer that is
 * too short throws std::out_of_range rather than reading past its end.
 */
#include "ResourceData.h"

namespace restest {

std::vector<uint8_t> ResourceBytes(UINT id, const wchar_t* type) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  auto* data = static_cast<const uint8_t*>(LockResource(loaded));
  return std::vector<uint8_t>(data, data + SizeofResource(module, found));
}

std::wstring ResourceString(UINT id, bool* found) {
  // With a zero buffer size LoadStringW hands out the stored text itself.
  const wchar_t* text = nullptr;
  int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (found) *found = length > 0;
  // The length excludes any terminator; a missing string and an empty one both give 0, so found is
  // false for either.
  return length > 0 ? std::wstring(text, length) : std::wstring();
}

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b.at(at) | b.at(at + 1) << 8); }

// Bytes 01 02 03 04 read as 0x04030201 with Le32 and as 0x01020304 with Be32.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return uint32_t(Le16(b, at)) | uint32_t(Le16(b, at + 2)) << 16; }

uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b.at(at)) << 24 | uint32_t(b.at(at + 1)) << 16 | uint32_t(b.at(at + 2)) << 8 | b.at(at + 3);
}

}  // namespace restest
