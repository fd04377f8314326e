// The module that holds the program's resources, and string resources.
#pragma once

#include <windows.h>

#include <string>

namespace fw {

// The executable's handle: resources and window classes live there.
HINSTANCE InstanceHandle();

// A string resource; empty when it is missing.
std::wstring LoadStringResource(UINT id);

// A field of a resource string whose fields are separated by line feeds
// (the document template's string). Empty when there are fewer fields.
std::wstring StringField(const std::wstring& text, int index);

}  // namespace fw
