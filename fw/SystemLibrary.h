// Libraries come from the system folder only, never from the program's own
// folder or the current one, where anybody may have left a file of that name.
#pragma once

#include <windows.h>

namespace fw {

// Makes the system folder the only place that later loads by bare name search,
// and loads from there the libraries that system components load lazily.
// Call first thing at start, before any library is loaded by name.
void RestrictLibrarySearch();

// Loads a system library by file name ("RICHED20.DLL") from the system folder.
HMODULE LoadSystemLibrary(const wchar_t* fileName);

}  // namespace fw
