// The main window's small rules that need no window.
#include <gtest/gtest.h>

#include "frame/ProductPaths.h"
#include "frame/ProgressSteps.h"

namespace {

// The cases expect positions 0 to 999 to step whatever the range. Position 1000 restarts only when
// the range ends at 1000. Position 1001, position -1, and 1000 of a 70,000 range do nothing.
TEST(ProgressTimer, StepsWrapsAndLeavesLargerPositions)
{
    struct {
        int position, rangeHigh;
        ProgressTick tick;
    } const cases[] = {
        {0, 1000, ProgressTick::Step},
        {999, 1000, ProgressTick::Step},
        {1000, 1000, ProgressTick::Restart},
        {1001, 1000, ProgressTick::None},
        {-1, 1000, ProgressTick::None},
        // The grouping's range of 70,000 rows: row 1000 is not the end.
        {999, 70000, ProgressTick::Step},
        {1000, 70000, ProgressTick::None},
        {1001, 70000, ProgressTick::None},
        {500, 500, ProgressTick::Step},  // clamped by the bar itself
    };
    // The position and range are streamed because the table rows have no names to show which case
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(ProgressTickFor(c.position, c.rangeHigh), c.tick) << c.position << " of " << c.rangeHigh;
}

// Only the last segment after the final backslash is swapped. A folder named like the executable
// (tool.exe.d) is kept, a bare name becomes just Nestorel.chm, and a long-path prefix and
// non-ASCII folders pass through unchanged.
TEST(HelpFile, OnlyThePartAfterTheLastBackslashIsCut)
{
    EXPECT_EQ(HelpFilePathFor(u"C:\\Tools\\tool.exe.d\\tool.exe"), u"C:\\Tools\\tool.exe.d\\Nestorel.chm");
    EXPECT_EQ(HelpFilePathFor(u"C:\\Nestorel.exe"), u"C:\\Nestorel.chm");
    EXPECT_EQ(HelpFilePathFor(u"tool.exe"), u"Nestorel.chm");
    EXPECT_EQ(HelpFilePathFor(u"\\\\?\\C:\\\u65E5\u672C\\Nestorel.exe"), u"\\\\?\\C:\\\u65E5\u672C\\Nestorel.chm");
}

// An empty site, a non-web scheme, a scheme with no host, a space or a quote each fall back to the
// default page. An accepted site keeps the case of its scheme, and a trailing slash on it is not
// doubled.
TEST(ProductPage, OnlyWebAddressesAreTaken)
{
    const struct {
        std::u16string site;
        std::u16string url;
    } cases[] = {
        {u"", u"https://www.nestorel.com/recovery/pellwyn.html"},
        {u"https://example.org", u"https://example.org/recovery/pellwyn.html"},
        {u"HTTP://example.org/", u"HTTP://example.org/recovery/pellwyn.html"},
        {u"calc.exe", u"https://www.nestorel.com/recovery/pellwyn.html"},
        {u"file:///C:/Windows/System32/calc.exe", u"https://www.nestorel.com/recovery/pellwyn.html"},
        {u"https://", u"https://www.nestorel.com/recovery/pellwyn.html"},
        {u"https://a b", u"https://www.nestorel.com/recovery/pellwyn.html"},
        {u"https://x\" & calc", u"https://www.nestorel.com/recovery/pellwyn.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProductPageUrl(c.site), c.url);
}

}  // namespace
