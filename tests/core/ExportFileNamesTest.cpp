/*
 * Checks vCard file naming in two steps. SanitizeFileStem turns any text into a stem that cannot
 * leave the folder or name a device, cut to kMaxStemLength without splitting a surrogate pair.
 * CVCardFileNamer joins stems to a folder with ".vcf", adding a number so the path matches no
 * existing file (ignoring case), no reserved path and no path it gave earlier.
 */
#include <gtest/gtest.h>

#include <set>

#include "nk2/ExportFileNames.h"

namespace {

// Worked case: "..\..\Windows\evil" first becomes ".._.._Windows_evil" with separators replaced,
// then loses its leading dots, leaving "_.._Windows_evil". A device name matches only as the whole
// stem or before a dot, so COM10 and Console pass unchanged; a lone low surrogate becomes "_".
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

// The pair starts at position 99; the cut drops the whole pair rather than keep its first half.
TEST(FileNames, LongStemsAreCutWithoutSplittingAPair)
{
    const std::u16string longText = std::u16string(99, u'a') + u"\U0001F600" + u"tail";
    const std::u16string stem = SanitizeFileStem(longText);
    EXPECT_EQ(stem, std::u16string(99, u'a'));
    EXPECT_EQ(SanitizeFileStem(std::u16string(300, u'b')).size(), kMaxStemLength);
}

// A folder with the files already in it, paths reserved, then the names asked
// for in turn and the paths they must get.
struct NamingCase {
    const char* name;
    std::u16string folder;
    std::vector<std::u16string> existing;
    std::vector<std::u16string> reserved;
    std::vector<std::pair<std::u16string, std::u16string>> asked;
};

// Earlier exports: "tmp" up to 500, "Person 1" numbered 5 (as "Person 15") and "Person 100"
// numbered 7 (as "Person 1007"), and "x01".
std::vector<std::u16string> EarlierExports()
{
    std::vector<std::u16string> names = {u"Person 1.vcf", u"Person 2.vcf", u"Person 15.vcf", u"Person 1007.vcf",
                                         u"x01.vcf", u"tmp.vcf"};
    for (int i = 1; i <= 500; ++i) {
        const std::string number = std::to_string(i);
        names.push_back(u"tmp" + std::u16string(number.begin(), number.end()) + u".vcf");
    }
    return names;
}

TEST(FileNames, EachNameIsNewInItsFolder)
{
    // Ann.vcf and ann1.VCF both count, so Ann gets 2. Empty text and "..." both sanitise to empty
    // and fall back to "tmp". notes.txt.vcf does not clash with notes.txt, and a reserved path in
    // another folder blocks nothing.
    const NamingCase cases[] = {
        {"CollisionsAreNumberedAndExistingFilesKept",
         u"D:\\out",
         {u"Ann.vcf", u"ann1.VCF", u"notes.txt"},
         {},
         {{u"Ann", u"D:\\out\\Ann2.vcf"},
          {u"Bob", u"D:\\out\\Bob.vcf"},
          {u"BOB", u"D:\\out\\BOB1.vcf"},  // names ignore case
          {u"", u"D:\\out\\tmp.vcf"},
          {u"...", u"D:\\out\\tmp1.vcf"},
          {u"Bob", u"D:\\out\\Bob2.vcf"},
          {u"notes.txt", u"D:\\out\\notes.txt.vcf"}}},
        // The next number follows the highest of earlier exports, also for
        // stems that end in digits themselves.
        {"NumberingGoesOnAboveTheHighestNumberOfAStem",
         u"D:\\out",
         EarlierExports(),
         {},
         {{u"tmp", u"D:\\out\\tmp501.vcf"},
          {u"", u"D:\\out\\tmp502.vcf"},
          {u"Person 1", u"D:\\out\\Person 16.vcf"},  // "Person 1" numbered 5 is taken
          {u"Person 100", u"D:\\out\\Person 100.vcf"},
          {u"Person 100", u"D:\\out\\Person 1008.vcf"},
          {u"x", u"D:\\out\\x.vcf"},
          {u"x", u"D:\\out\\x1.vcf"}}},  // "x01" is not "x" numbered 1
        {"AReservedNameIsNeverGiven",
         u"D:\\out\\",
         {},
         {u"D:\\OUT\\Person 1.vcf", u"E:\\elsewhere\\Bob.vcf"},
         {{u"Person 1", u"D:\\out\\Person 11.vcf"}, {u"Bob", u"D:\\out\\Bob.vcf"}}},
        {"FolderWithTrailingSeparatorIsJoinedOnce", u"C:\\", {}, {}, {{u"x", u"C:\\x.vcf"}}},
    };
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The namer takes the folder's listing once; reservations are made before any name is
        // asked for.
        CVCardFileNamer namer(c.folder, c.existing);
        for (const std::u16string& path : c.reserved)
            namer.Reserve(path);
        for (const auto& [stem, path] : c.asked)
            EXPECT_EQ(namer.NextPath(stem), path);
    }
}

}  // namespace
