/*
 * Reads a property's bytes as little-endian UTF-16 text that stops at the first NUL, and looks up
 * a row's property by its id.
 */
#include "nk2/PropertyText.h"

#include <cstring>

std::u16string PropertyText(const NK2PROPERTY& prop)
{
    const std::size_t units = prop.dwDataSize / 2;
    if (units == 0 || !prop.pData)
        return std::u16string();
    // Byte-wise: the buffer need not be aligned for char16_t.
    const auto* bytes = static_cast<const unsigned char*>(prop.pData);
    std::u16string text;
    text.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        // Low byte first: the bytes 0x34 then 0x12 give the unit 0x1234.
        const char16_t unit = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        if (unit == 0)
            break;
        text += unit;
    }
    return text;
}

const NK2PROPERTY* FindProperty(const NK2ROW& row, std::uint16_t propId)
{
    const auto it = row.find(propId);
    return it == row.end() ? nullptr : &it->second;
}
