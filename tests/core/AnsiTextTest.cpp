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
// The same bytes under the code pages of three thread locales: 0x80 is the
// euro sign in 1252 and 1253 but a Serbian letter in 1251, 0xC4 a Latin, a
// Greek and a Cyrillic letter.
TEST(AnsiText, FollowsTheThreadCodePage)
{
    struct {
        LANGID language;
        const char16_t* expected;
    } const cases[] = {
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), u"\u00C4\u20AC"},
        {MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), u"\u0414\u0402"},
        {MAKELANGID(LANG_GREEK, SUBLANG_GREEK_GREECE), u"\u0394\u20AC"},
    };
    const LCID before = ::GetThreadLocale();
    const char bytes[] = "\xC4\x80";
    for (const auto& c : cases) {
        ASSERT_TRUE(::SetThreadLocale(MAKELCID(c.language, SORT_DEFAULT)));
        std::u16string text;
        ASSERT_TRUE(fw::AnsiToUtf16(bytes, 2, text));
        EXPECT_EQ(text, c.expected) << std::hex << c.language;
    }
    ::SetThreadLocale(before);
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
