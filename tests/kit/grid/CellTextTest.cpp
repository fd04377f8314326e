/*
 * Checks kit::CellDisplayText, which turns a stored cell value into one display line cut to a
 * limit in UTF-16 units, and kit::CellDisplayLimit, which gives that limit for a cell width in
 * pixels.
 */
#include "kit/grid/CellText.h"

#include <gtest/gtest.h>

namespace {

struct ShapeCase {
    std::u16string stored;
    std::u16string shown;
};

TEST(CellText, ShowsEveryTextOnOneLine) {
    // CR LF is one break, but a lone CR before it is another, so a\r\r\nb shows two ¶. Tabs become
    // spaces, and C0, DEL and C1 controls become ·. Everything else, bidi marks and surrogate
    // pairs included, passes through.
    const ShapeCase cases[] = {
        {u"", u""},
        {u"plain", u"plain"},
        {u"a\r\nb", u"a\u00B6b"},
        {u"a\n\nb", u"a\u00B6\u00B6b"},
        {u"a\rb\n", u"a\u00B6b\u00B6"},
        {u"a\r\r\nb", u"a\u00B6\u00B6b"},
        {u"a\u0085b\u2028c\u2029d", u"a\u00B6b\u00B6c\u00B6d"},
        {u"\tx\ty", u" x y"},
        {std::u16string(u"a\u0000b", 3), u"a\u00B7b"},
        {u"\u0001\u001F\u007F\u0080\u009F", u"\u00B7\u00B7\u00B7\u00B7\u00B7"},
        {u"\u00A0\u00E9\u0627\u0644\u4E2D\u6587 \U0001F600", u"\u00A0\u00E9\u0627\u0644\u4E2D\u6587 \U0001F600"},
        {u"\u200F\u202E", u"\u200F\u202E"},
    };
    for (const ShapeCase& c : cases) {
        EXPECT_EQ(kit::CellDisplayText(c.stored, 1000), c.shown);
    }
}

TEST(CellText, CutsLongTextsToTheLimitWithoutSplittingAPair) {
    const std::u16string longText(100000, u'x');
    EXPECT_EQ(kit::CellDisplayText(longText, 264), std::u16string(264, u'x'));
    // The limit counts output units: a pair that would straddle it is dropped whole, and CR LF
    // costs one.
    EXPECT_EQ(kit::CellDisplayText(u"ab\U0001F600c", 3), u"ab");
    EXPECT_EQ(kit::CellDisplayText(u"ab\U0001F600c", 4), u"ab\U0001F600");
    EXPECT_EQ(kit::CellDisplayText(u"\r\nb", 1), u"\u00B6");
    EXPECT_EQ(kit::CellDisplayText(u"abc", 0), u"");
}

TEST(CellText, LimitCoversEveryPixelOfTheCell) {
    EXPECT_EQ(kit::CellDisplayLimit(0), 0u);
    EXPECT_EQ(kit::CellDisplayLimit(-5), 0u);
    EXPECT_GE(kit::CellDisplayLimit(200), 200u);
}

}  // namespace
