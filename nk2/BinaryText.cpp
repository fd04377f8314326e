#include "nk2/BinaryText.h"

#include <cstring>

#include "fw/AnsiText.h"
#include "nk2/NK2Records.h"

namespace {

bool IsEntryId(std::uint16_t propId) { return propId == kPropIdEntryId || propId == kPropIdEntryIdAlt; }

// Hex takes four bytes per data byte, ANSI text at most two; the ANSI data
// stands after the text's room because the system's conversion needs the two
// apart.
constexpr std::size_t kHexRoom = 4;
constexpr std::size_t kAnsiRoom = 3;

// Each byte's two uppercase hexadecimal digits as UTF-16LE.
struct HexPairs {
    std::uint8_t units[256][4];
    HexPairs()
    {
        static const char kDigits[] = "0123456789ABCDEF";
        for (unsigned b = 0; b < 256; ++b) {
            units[b][0] = static_cast<std::uint8_t>(kDigits[b >> 4]);
            units[b][1] = 0;
            units[b][2] = static_cast<std::uint8_t>(kDigits[b & 0x0F]);
            units[b][3] = 0;
        }
    }
};
const HexPairs g_hexPairs;

}  // namespace

std::size_t BinaryTextRoom(std::uint16_t propId, std::uint32_t dataSize)
{
    if (dataSize == 0)
        return 0;
    if (IsEntryId(propId))
        return dataSize > 0x3FFFFFFFu ? 0 : static_cast<std::size_t>(dataSize) * kHexRoom;
    if (static_cast<std::uint64_t>(dataSize) * kAnsiRoom > static_cast<std::size_t>(-1))
        return static_cast<std::size_t>(-1);  // a 32-bit process has no such room
    return static_cast<std::size_t>(dataSize) * kAnsiRoom;
}

std::uint32_t ConvertBinaryInRoom(std::uint16_t propId, std::uint8_t* room, std::uint32_t dataSize, std::uint32_t got)
{
    if (got == 0)
        return 0;
    if (IsEntryId(propId)) {
        // Front to back: each byte's text lands before the bytes still to come.
        const std::uint8_t* data = room + static_cast<std::size_t>(dataSize) * (kHexRoom - 1);
        for (std::uint32_t i = 0; i < got; ++i)
            std::memcpy(room + static_cast<std::size_t>(i) * 4, g_hexPairs.units[data[i]], 4);
        return got * 4;
    }
    const std::uint8_t* data = room + static_cast<std::size_t>(dataSize) * (kAnsiRoom - 1);
    const void* zero = std::memchr(data, 0, got);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - data) : got;
    const std::size_t units = fw::AnsiToUtf16(reinterpret_cast<const char*>(data), length,
                                              reinterpret_cast<char16_t*>(room), static_cast<std::size_t>(dataSize));
    // A text larger than 4 GiB cannot be described by the size field.
    return units > 0x7FFFFFFFu ? 0 : static_cast<std::uint32_t>(units * 2);
}
