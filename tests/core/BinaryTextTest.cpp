// The two conversions of binary data, made in the memory that holds the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nk2/BinaryText.h"

namespace {

// Puts the data where the reader reads it and converts it; got bytes arrived.
std::u16string Convert(std::uint16_t id, const std::vector<std::uint8_t>& data, std::size_t got)
{
    // BinaryTextRoom gives the whole buffer; the data is copied to its end and the conversion
    // writes UTF-16 from the front, returning the byte count. Example: id 0x0FFF with one byte
    // 0xAB gives room 4 (four per byte, as the size test below shows), the byte sits at memory[3],
    // and the result is 4 bytes holding "AB". got smaller than the size models a short read.
    const std::uint32_t size = static_cast<std::uint32_t>(data.size());
    const std::size_t room = BinaryTextRoom(id, size);
    if (room == 0)
        return u"(empty)";
    // Exactly the room, so that ASan sees any write past it.
    std::vector<std::uint8_t> memory(room);
    std::copy(data.begin(), data.end(), memory.end() - static_cast<std::ptrdiff_t>(size));
    const std::uint32_t bytes = ConvertBinaryInRoom(id, memory.data(), size, static_cast<std::uint32_t>(got));
    std::u16string text;
    // Bytes are paired little-endian; i + 1 < bytes drops an odd trailing byte.
    for (std::uint32_t i = 0; i + 1 < bytes; i += 2)
        text += static_cast<char16_t>(memory[i] | (memory[i + 1] << 8));
    return text;
}

// Ids 0x5FF7 and 0x0FFF come out as hex digits, while 0x300B is read as ANSI text that stops at
// the first zero; empty data gives no room at all.
TEST(BinaryText, EntryIdsAsHexAndOtherDataAsAnsiTextUpToItsFirstZero)
{
    struct Case {
        std::uint16_t id;
        std::vector<std::uint8_t> data;
        std::size_t got;
        std::u16string expected;
    };
    const auto hex = [](const std::vector<std::uint8_t>& bytes) {
        static const char16_t kDigits[] = u"0123456789ABCDEF";
        std::u16string text;
        for (std::uint8_t b : bytes) {
            text += kDigits[b >> 4];
            text += kDigits[b & 15];
        }
        return text;
    };
    // 300 bytes, more than a single byte could count, with values that cycle through the byte
    // range.
    std::vector<std::uint8_t> long_(300);
    for (std::size_t i = 0; i < long_.size(); ++i)
        long_[i] = static_cast<std::uint8_t>(i * 37 + 1);
    std::vector<std::uint8_t> everyByte(256);
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> longAnsi(300, 'q');
    const Case cases[] = {
        {0x5FF7, {0x00, 0x0A, 0xFF}, 3, u"000AFF"},
        {0x0FFF, {0xAB}, 1, u"AB"},
        {0x0FFF, long_, 300, hex(long_)},
        {0x5FF7, everyByte, 256, hex(everyByte)},
        {0x0FFF, {0x12, 0x34, 0x56}, 2, u"1234"},  // the file held two of the three
        {0x5FF7, {}, 0, u"(empty)"},
        {0x300B, {'a', 'b', 0, 'c'}, 4, u"ab"},
        {0x300B, {'a', 0xE9, 0x80}, 3, u"a\u00E9\u20AC"},
        {0x300B, {0, 'a'}, 2, u""},
        {0x300B, {}, 0, u"(empty)"},
        {0x300B, longAnsi, 300, std::u16string(300, u'q')},
        {0x300B, {'x', 'y', 'z'}, 1, u"x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << " size " << c.data.size());
        EXPECT_EQ(Convert(c.id, c.data, c.got), c.expected);
    }
}

// 0x3FFFFFFF * 4 = 0xFFFFFFFC still fits in 32 bits, but 0x40000000 * 4 = 2^32 does not, so the
// room is 0, which Convert treats as empty.
TEST(BinaryText, TextsTooLongForTheSizeFieldAreEmpty)
{
    EXPECT_EQ(BinaryTextRoom(0x5FF7, 0x40000000u), 0u);
    EXPECT_EQ(BinaryTextRoom(0x5FF7, 0x3FFFFFFFu), std::size_t(0x3FFFFFFFu) * 4);
}

}  // namespace
