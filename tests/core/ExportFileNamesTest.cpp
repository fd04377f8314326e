#include <gtest/gtest.h>

#include <set>

#include "nk2/ExportFileNames.h"

namespace {

TEST(FileNames, StemsCannotLeaveTheFolderOrNameADevice)
{
    const struct {
        std::u16string text;
        std::u16string stem;
    } cases[] = {
        {u"John Smith", u"John Smith"},
        {u"..\\..\\Windows\\evil", u"_.._Windows_evil"},
        {u"../../etc/passwd", u"_.._etc_passwd"},
        {u"C:\\x", u"C__x"},
        {u"\\\\server\\share", u"__server_share"},
        {u"a<b>c:d\"e|f?g*h", u"a_b_c_d_e_f_g_h"},
        {u"tab\there\r\n", u"tab_here__"},
        {u"..", u""},
        {u" . name . ", u"name"},
        {u"CON", u"_CON"},
        {u"con.txt", u"_con.txt"},
        {u"Nul", u"_Nul"},
        {u"COM1", u"_COM1"},
        {u"lpt9", u"_lpt9"},
        {u"COM10", u"COM10"},
        {u"Console", u"Console"},
        {u"\u00C9mile \U0001F600", u"\u00C9mile \U0001F600"},
        {std::u16string(1, char16_t(0xDC00)) + u"x", u"_x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SanitizeFileStem(c.text), c.stem);
}

TEST(FileNames, LongStemsAreCutWithoutSplittingAPair)
{
    const std::u16string longText = std::u16string(99, u'a') + u"\U0001F600" + u"tail";
    const std::u16string stem = SanitizeFileStem(longText);
    EXPECT_EQ(stem, std::u16string(99, u'a'));
    EXPECT_EQ(SanitizeFileStem(std::u16string(300, u'b')).size(), kMaxStemLength);
}

TEST(FileNames, CollisionsAreNumberedAndExistingFilesKept)
{
    const std::set<std::u16string> onDisk = {u"D:\\out\\Ann.vcf", u"D:\\out\\Ann1.vcf"};
    CVCardFileNamer namer(u"D:\\out", [&](const std::u16string& p) { return onDisk.count(p) > 0; });
    EXPECT_EQ(namer.NextPath(u"Ann"), u"D:\\out\\Ann2.vcf");
    EXPECT_EQ(namer.NextPath(u"Bob"), u"D:\\out\\Bob.vcf");
    EXPECT_EQ(namer.NextPath(u"BOB"), u"D:\\out\\BOB1.vcf");  // names ignore case
    EXPECT_EQ(namer.NextPath(u""), u"D:\\out\\tmp.vcf");
    EXPECT_EQ(namer.NextPath(u"..."), u"D:\\out\\tmp1.vcf");
    EXPECT_EQ(namer.NextPath(u"Bob"), u"D:\\out\\Bob2.vcf");
}

TEST(FileNames, FolderWithTrailingSeparatorIsJoinedOnce)
{
    CVCardFileNamer namer(u"C:\\", nullptr);
    EXPECT_EQ(namer.NextPath(u"x"), u"C:\\x.vcf");
}

}  // namespace
