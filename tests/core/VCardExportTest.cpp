/*
 * Checks the vCard pieces: the four-line card text with CR LF endings, the escaping of values, and
 * which row properties supply the card's address and name.
 */
#include <gtest/gtest.h>

#include "ExportTestRows.h"
#include "nk2/VCardExport.h"

namespace {

TEST(VCard, CardTextIsFourLinesWithUtf8Values)
{
    VCardContent c{u"j\u00F6rg@example.com", u"J\u00F6rg \u65E5\u672C \U0001F600"};
    EXPECT_EQ(VCardText(c), "BEGIN:VCARD\r\n"
                            "EMAIL;CHARSET=utf-8:j\xC3\xB6rg@example.com\r\n"
                            "FN;CHARSET=utf-8:J\xC3\xB6rg \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\r\n"
                            "END:VCARD\r\n");
}

// Comma, semicolon and backslash gain a backslash. CR LF, a lone CR and a lone LF each become the
// two characters \n, so a value can never start a card line of its own.
TEST(VCard, NoValueCanBreakTheCard)
{
    const struct {
        std::u16string value;
        std::string escaped;
    } cases[] = {
        {u"Smith, John; Jr.", "Smith\\, John\\; Jr."},
        {u"a\\b", "a\\\\b"},
        {u"x\r\nEND:VCARD\r\nBEGIN:VCARD", "x\\nEND:VCARD\\nBEGIN:VCARD"},
        {u"x\ry\nz", "x\\ny\\nz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeVCardValue(c.value), c.escaped);
}

// The address prefers 0x39FE, then 0x3003, then 0x6001, passing over an empty value. The name
// prefers 0x3001, then 0x6003, then the chosen address. The row holding only 0x0C15 and the empty
// row give no card.
TEST(VCard, ChoosesTheAddressAndTheName)
{
    RowMaker rows;
    struct Case {
        NK2ROW row;
        std::optional<VCardContent> expected;
    };
    const Case cases[] = {
        {rows.Make({{0x6001, u"s@x"}, {0x3003, u"e@x"}, {0x39FE, u"smtp@x"}, {0x3001, u"Name"}, {0x6003, u"Drop"}}),
         VCardContent{u"smtp@x", u"Name"}},
        {rows.Make({{0x6001, u"s@x"}, {0x3003, u"e@x"}, {0x6003, u"Drop"}}), VCardContent{u"e@x", u"Drop"}},
        {rows.Make({{0x6001, u"s@x"}, {0x39FE, u""}}), VCardContent{u"s@x", u"s@x"}},
        {rows.Make({{0x3001, u"Only Name"}}), VCardContent{u"", u"Only Name"}},
        {rows.Make({{0x0C15, u"nothing shown"}}), std::nullopt},
        {NK2ROW(), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = VCardContentOf(c.row);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->email, c.expected->email);
            EXPECT_EQ(got->name, c.expected->name);
        }
    }
}

}  // namespace
