#include <gtest/gtest.h>

#include <cstdlib>

#include "nk2/BinaryText.h"

namespace {

TEST(BinaryText, GivesAFreshBufferOrNullForEmptyText)
{
    const unsigned char data[] = {0xAB};
    std::uint32_t size = 99;
    void* text = ConvertBinaryData(0x0FFF, data, 1, size);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::u16string(static_cast<char16_t*>(text), 2), u"AB");
    std::free(text);

    EXPECT_EQ(ConvertBinaryData(0x300B, data, 0, size), nullptr);
    EXPECT_EQ(size, 0u);
    const unsigned char zero[] = {0, 'a'};
    EXPECT_EQ(ConvertBinaryData(0x300B, zero, 2, size), nullptr);
    EXPECT_EQ(size, 0u);
}

}  // namespace
