// The main window's small rules that need no window.
#include <gtest/gtest.h>

#include "frame/ProductPaths.h"
#include "frame/ProgressSteps.h"

namespace {

TEST(ProgressTimer, StepsWrapsAndLeavesLargerPositions)
{
    EXPECT_EQ(ProgressTickFor(0), ProgressTick::Step);
    EXPECT_EQ(ProgressTickFor(999), ProgressTick::Step);
    EXPECT_EQ(ProgressTickFor(1000), ProgressTick::Restart);
    EXPECT_EQ(ProgressTickFor(1001), ProgressTick::None);
    EXPECT_EQ(ProgressTickFor(-1), ProgressTick::None);
}

TEST(HelpFile, OnlyThePartAfterTheLastBackslashIsCut)
{
    EXPECT_EQ(HelpFilePathFor(u"C:\\Tools\\tool.exe.d\\tool.exe"), u"C:\\Tools\\tool.exe.d\\Nestorel.chm");
    EXPECT_EQ(HelpFilePathFor(u"C:\\Nestorel.exe"), u"C:\\Nestorel.chm");
    EXPECT_EQ(HelpFilePathFor(u"tool.exe"), u"Nestorel.chm");
    EXPECT_EQ(HelpFilePathFor(u"\\\\?\\C:\\\u65E5\u672C\\Nestorel.exe"), u"\\\\?\\C:\\\u65E5\u672C\\Nestorel.chm");
}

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
