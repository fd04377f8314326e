/*
 * Checks UTF-16 to UTF-8 conversion both ways: characters of one to four bytes round-trip, and a
 * lone surrogate or an invalid byte becomes U+FFFD.
 */
#include <gtest/gtest.h>

#include "fw/Utf.h"

namespace {

TEST(Utf, RoundTripsEveryScriptAndReplacesLoneSurrogates)
{
    const std::u16string text = u"a\u00E9\u0416\u05D0\u4E2D\U0001F600z";
    EXPECT_EQ(fw::Utf16ToUtf8(text), "a\xC3\xA9\xD0\x96\xD7\x90\xE4\xB8\xAD\xF0\x9F\x98\x80z");
    EXPECT_EQ(fw::Utf8ToUtf16(fw::Utf16ToUtf8(text)), text);
    EXPECT_EQ(fw::Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(fw::Utf8ToUtf16("\xFF" "a"), u"\uFFFDa");
}

}  // namespace
