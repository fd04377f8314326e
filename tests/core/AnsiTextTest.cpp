// 8-bit text in the ANSI code page to UTF-16.
#include <gtest/gtest.h>

#include "fw/AnsiText.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(AnsiText, AsciiAndEmpty)
{
    std::u16string text;
    EXPECT_TRUE(fw::AnsiToUtf16("abc", 3, text));
    EXPECT_EQ(text, u"abc");
    EXPECT_FALSE(fw::AnsiToUtf16("", 0, text));
    EXPECT_TRUE(text.empty());
}

#ifdef _WIN32
TEST(AnsiText, FollowsTheThreadCodePage)
{
    const char bytes[] = "\xC4\x80";
    std::u16string text;
    ASSERT_TRUE(fw::AnsiToUtf16(bytes, 2, text));
    wchar_t expected[2];
    ASSERT_EQ(::MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, 2, expected, 2), 2);
    EXPECT_EQ(text, std::u16string(expected, expected + 2));
}
#else
TEST(AnsiText, NativelyWindows1252)
{
    const char bytes[] = "\xC4\x80\x81\x9F\xFF";
    std::u16string text;
    ASSERT_TRUE(fw::AnsiToUtf16(bytes, 5, text));
    // The euro sign, and an undefined byte kept as its C1 control.
    EXPECT_EQ(text, u"\u00C4\u20AC\u0081\u0178\u00FF");
}
#endif

}  // namespace
