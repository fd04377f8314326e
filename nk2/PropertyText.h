// A property's data read as UTF-16 text.
#pragma once

#include <string>

#include "nk2/NK2Records.h"

// At most dwDataSize / 2 code units, ending before the first NUL; an odd last
// byte is ignored. The property type is not consulted.
std::u16string PropertyText(const NK2PROPERTY& prop);

// The row's property of this id, or null.
const NK2PROPERTY* FindProperty(const NK2ROW& row, std::uint16_t propId);
