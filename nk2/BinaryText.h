// The two conversions that turn binary (0x0102) property data into UTF-16
// text: entry ids become uppercase hexadecimal, any other binary is read as
// ANSI text up to its first zero byte.
#pragma once

#include <cstddef>
#include <cstdint>

// The text is made in the memory that holds the data: the data is read into
// the last dataSize bytes of a room of BinaryTextRoom bytes, and the text is
// written over it from the room's start. A room of 0 means empty text (no
// data, or a text too long for the 32-bit size); SIZE_MAX, no room possible.
std::size_t BinaryTextRoom(std::uint16_t propId, std::uint32_t dataSize);

// Converts the first got bytes of the data (got <= dataSize) standing in the
// room; returns the text's size in bytes.
std::uint32_t ConvertBinaryInRoom(std::uint16_t propId, std::uint8_t* room, std::uint32_t dataSize, std::uint32_t got);
