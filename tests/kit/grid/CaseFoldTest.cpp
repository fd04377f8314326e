/*
 * Checks kit::FoldCase, which maps each UTF-16 unit, and a text unit by unit, to one small form so
 * a filter matches either case. It also checks kit::ContainsFolded, which searches a text for an
 * already folded needle. Letters of Latin, Greek, Cyrillic, Armenian, Georgian and fullwidth forms
 * fold to their small partner. Units with no case, such as CJK, Arabic and lone surrogate halves,
 * stay as they are.
 */
#include "kit/grid/CaseFold.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <clocale>
#include <cwctype>
#endif

namespace {

struct FoldCase {
    char16_t unit;
    char16_t folded;
};

TEST(CaseFold, FoldsLettersOfEachScriptToTheirSmallPartner) {
    const FoldCase cases[] = {
        {u'A', u'a'},       {u'Z', u'z'},       {u'a', u'a'},       {u'@', u'@'},       {u'[', u'['},
        {u'\u00C4', u'\u00E4'}, {u'\u00D7', u'\u00D7'}, {u'\u00DE', u'\u00FE'}, {u'\u0178', u'\u00FF'},
        {u'\u0100', u'\u0101'}, {u'\u0141', u'\u0142'}, {u'\u0130', u'i'},      {u'\u0131', u'\u0131'},
        {u'\u017F', u's'},      {u'\u1E9E', u'\u00DF'}, {u'\u00DF', u'\u00DF'}, {u'\u01C5', u'\u01C6'},
        {u'\u0391', u'\u03B1'}, {u'\u03A3', u'\u03C3'}, {u'\u03C2', u'\u03C3'}, {u'\u0386', u'\u03AC'},
        {u'\u038F', u'\u03CE'}, {u'\u0401', u'\u0451'}, {u'\u0416', u'\u0436'}, {u'\u042F', u'\u044F'},
        {u'\u0462', u'\u0463'}, {u'\u04C0', u'\u04CF'}, {u'\u0531', u'\u0561'}, {u'\u10A0', u'\u2D00'},
        {u'\u212A', u'k'},      {u'\u2160', u'\u2170'}, {u'\u24B6', u'\u24D0'}, {u'\uFF21', u'\uFF41'},
        {u'\u4E2D', u'\u4E2D'}, {u'\u0627', u'\u0627'}, {char16_t(0xD83D), char16_t(0xD83D)}, {char16_t(0xDE00), char16_t(0xDE00)},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(static_cast<int>(kit::FoldCase(c.unit)), static_cast<int>(c.folded))
            << std::hex << static_cast<int>(c.unit);
    }
}

TEST(CaseFold, FoldingIsStable) {
    // Folding is idempotent over all 65,536 units, so folding an already folded needle again
    // changes nothing.
    for (unsigned u = 0; u < 0x10000; ++u) {
        const char16_t once = kit::FoldCase(static_cast<char16_t>(u));
        ASSERT_EQ(kit::FoldCase(once), once) << std::hex << u;
    }
}

#ifndef _WIN32
// A letter, its capital and its small form must fold alike, or a filter
// typed in one case misses rows written in the other.
TEST(CaseFold, CapitalAndSmallFormsFoldAlikeInLatinGreekAndCyrillic) {
    // towupper and towlower know non-ASCII letters only under a UTF-8 locale; the test stops
    // outright if none exists.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    const char16_t blocks[][2] = {{0x0000, 0x052F}, {0x1E00, 0x1FFF}};
    int checked = 0;
    for (const auto& block : blocks) {
        for (unsigned u = block[0]; u <= block[1]; ++u) {
            if (u == 0x0131) continue;  // dotless i: its capital is plain I, which folds to i
            const char16_t unit = static_cast<char16_t>(u);
            const char16_t upper = static_cast<char16_t>(std::towupper(u));
            const char16_t lower = static_cast<char16_t>(std::towlower(u));
            if (upper > 0xFFFF || lower > 0xFFFF) continue;
            EXPECT_EQ(kit::FoldCase(upper), kit::FoldCase(unit)) << std::hex << u;
            EXPECT_EQ(kit::FoldCase(lower), kit::FoldCase(unit)) << std::hex << u;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    // Restores the default locale so later tests do not run under the UTF-8 one.
    std::setlocale(LC_CTYPE, "C");
}
#endif

TEST(CaseFold, FoldsWholeTexts) {
    EXPECT_EQ(kit::FoldCase(u"Anna M\u00DCLLER \u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3 \u041C\u041E\u0421\u041A\u0412\u0410"),
              u"anna m\u00FCller \u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C3 \u043C\u043E\u0441\u043A\u0432\u0430");
    EXPECT_EQ(kit::FoldCase(u""), u"");
}

struct ContainsCase {
    std::u16string text;
    std::u16string needle;
    bool found;
};

TEST(CaseFold, FindsFoldedNeedlesAnywhereInTheText) {
    // Only the needle is folded by the caller; ContainsFolded folds the text itself, as ANNA
    // finding Anna shows. An empty needle is found even in empty text, and aaab with aab needs the
    // search to retry after a partial match. Final sigma matches a capital sigma, and embedded NUL
    // units compare like any other.
    const ContainsCase cases[] = {
        {u"Anna Smith", u"", true},
        {u"", u"", true},
        {u"", u"a", false},
        {u"Anna Smith", u"ANNA", true},
        {u"Anna Smith", u"sMiTh", true},
        {u"Anna Smith", u"smithy", false},
        {u"Anna Smith", u"a s", true},
        {u"aaab", u"aab", true},
        {u"abab", u"abb", false},
        {u"\u0421\u0435\u0440\u0433\u0435\u0439", u"\u0441\u0415\u0420", true},
        {u"\u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3", u"\u03C3\u03B5\u03C5\u03C2", true},
        {u"line1\r\nline2", u"1\r\nL", true},
        {std::u16string(u"x\0y", 3), std::u16string(u"\0Y", 2), true},
        {std::u16string(u"x\0y", 3), std::u16string(u"\0Z", 2), false},
    };
    for (const ContainsCase& c : cases) {
        // The message narrows each unit to a char, which is readable only for ASCII needles.
        EXPECT_EQ(kit::ContainsFolded(c.text, kit::FoldCase(c.needle)), c.found)
            << std::string(c.needle.begin(), c.needle.end());
    }
}

}  // namespace
