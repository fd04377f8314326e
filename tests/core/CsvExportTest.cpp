/*
 * Checks the three CSV pieces: the fixed header, a data line in which each property id fills its
 * own column with its text as UTF-8, and a single field, which is quoted when it holds a comma,
 * quote or line break (inner quotes doubled) and prefixed with an apostrophe when it starts with
 * =, +, -, @, tab or CR.
 */
#include <gtest/gtest.h>

#include "ExportTestRows.h"
#include "nk2/CsvExport.h"

namespace {

TEST(Csv, HeaderLineIs113Bytes)
{
    const std::string header = CsvHeaderLine();
    EXPECT_EQ(header.size(), 113u);
    EXPECT_EQ(header, "Search String,Display Name,Address Type,Email/Exchange String,SMTP Address,Account Name,"
                      "Entry ID,DropDown Name,\r\n");
}

TEST(Csv, EachColumnHoldsItsOwnProperty)
{
    RowMaker rows;
    EXPECT_EQ(CsvDataLine(rows.Make({{0x3003, u"e@x"}, {0x0FFF, u"AB01"}})), ",,,e@x,,,AB01,,\r\n");
    // An empty row gives eight commas, so nine fields, the last one empty, matching the header's
    // eight names each followed by a comma.
    EXPECT_EQ(CsvDataLine(NK2ROW()), ",,,,,,,,\r\n");
    EXPECT_EQ(CsvDataLine(rows.Make({{0x6001, u"\u00E9@x"}, {0x3001, u"A, B"}})),
              "\xC3\xA9@x,\"A, B\",,,,,,,\r\n");
}

TEST(Csv, FieldsAreQuotedAndFormulasMadeInert)
{
    const struct {
        std::u16string value;
        std::string field;
    } cases[] = {
        {u"plain", "plain"},
        {u"", ""},
        {u"a,b", "\"a,b\""},
        {u"say \"hi\"", "\"say \"\"hi\"\"\""},
        {u"two\r\nlines", "\"two\r\nlines\""},
        {u"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {u"+1", "'+1"},
        {u"-2", "'-2"},
        {u"@SUM(A1)", "'@SUM(A1)"},
        {u"\tx", "'\tx"},
        {u"\rx", "\"'\rx\""},
        {u"a=b", "a=b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.value), c.field);
}

}  // namespace
