// Windows test helpers for files by wide path.
#pragma once

#include <string>

// A path in the temporary folder, with no file there yet.
std::wstring TempPath(const wchar_t* name);
// The file's size, or -1 when there is no such file.
long long FileSize(const std::wstring& path);
// Creates or replaces the file with these bytes.
void WriteFileText(const std::wstring& path, const std::string& bytes);
