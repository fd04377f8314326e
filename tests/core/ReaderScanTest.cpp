// What the scan keeps of each property, and how it numbers rows and properties.
#include <gtest/gtest.h>

#include <cstring>

#include "support/ReaderRun.h"

namespace {

// Copies dwDataSize bytes from pData; a null pData gives no bytes whatever the size.
Bytes DataBytes(const NK2PROPERTY& p)
{
    const auto* b = static_cast<const std::uint8_t*>(p.pData);
    return b ? Bytes(b, b + p.dwDataSize) : Bytes();
}

// Only the Long (0x3A71) and the error value (0x39FE) are dropped. The 8-bit string keeps its
// terminator and is not widened, and the binary under 0x0FFF becomes the text "000AFF".
TEST(ReaderScan, KeepsTheFiveStoredTypesWithTheirDataAndSkipsTheRest)
{
    const Bytes guid(16, 0xAB);
    const Bytes object = {1, 2, 3};
    auto run = RunReader(Nk2Builder()
                             .Row({Unicode(0x6001, u"a@b.c"), Long(0x3A71, 7), String8(0x3002, "SMTP"), Guid(0x0C15, guid),
                                   ErrorValue(0x39FE), Object(0x3A40, object), Binary(0x0FFF, {0x00, 0x0A, 0xFF})})
                             .Build());
    const auto& props = run.reader->m_props;
    ASSERT_EQ(props.size(), 5u);

    struct Expect {
        std::uint16_t type, id;
        std::uint64_t propNo;
        Bytes data;
    };
    // The kept five carry places 1, 3, 4, 6 and 7 because the Long and the error value hold places
    // 2 and 5.
    const Expect expected[] = {
        {0x001F, 0x6001, 1, Utf16Bytes(std::u16string(u"a@b.c") + u'\0')},
        {0x001E, 0x3002, 3, Bytes{'S', 'M', 'T', 'P', 0}},  // 8-bit, unconverted
        {0x0048, 0x0C15, 4, guid},
        {0x000D, 0x3A40, 6, object},
        {0x0102, 0x0FFF, 7, Utf16Bytes(u"000AFF")},
    };
    for (std::size_t i = 0; i < props.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(props[i].hdr.wPropType, expected[i].type);
        EXPECT_EQ(props[i].hdr.wPropId, expected[i].id);
        EXPECT_EQ(props[i].ullRowNo, 1u);
        // Skipped properties still count in the numbering.
        EXPECT_EQ(props[i].ullPropNo, expected[i].propNo);
        EXPECT_EQ(DataBytes(props[i]), expected[i].data);
        EXPECT_EQ(props[i].dwDataSize, expected[i].data.size());
    }
    EXPECT_EQ(run.reader->m_ullRowsFound, 1u);
    // This is the largest count read from any row, dropped properties included: 7, not 5.
    EXPECT_EQ(run.reader->m_ullMaxPropCount, 7u);
}

// dwReserved and the 8-byte abValue are kept exactly as read, even for a Unicode property.
TEST(ReaderScan, CopiesTheHeaderFieldsAsStored)
{
    PropSpec p = Unicode(0x3001, u"x");
    p.reserved = 0xDEADBEEF;
    p.value = {1, 2, 3, 4, 5, 6, 7, 8};
    auto run = RunReader(Nk2Builder().Header(Bytes(16, 0x77)).Row({p}).Build());
    ASSERT_EQ(run.reader->m_props.size(), 1u);
    const NK2PROPHEADER& h = run.reader->m_props[0].hdr;
    EXPECT_EQ(h.dwReserved, 0xDEADBEEFu);
    EXPECT_EQ(Bytes(h.abValue, h.abValue + 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // The header is kept whole and never examined.
    EXPECT_EQ(Bytes(run.reader->m_header, run.reader->m_header + 16), Bytes(16, 0x77));
}

struct BinaryCase {
    const char* name;
    std::uint16_t id;
    Bytes data;
    std::u16string text;
};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

class BinaryConversion : public ::testing::TestWithParam<BinaryCase> {};

// Binary data becomes UTF-16 text with no terminator, so dwDataSize is twice its length. {0x00,
// 0x0A, 0xFF} gives "000AFF", 12 bytes; under 0x300B, {'a','b',0,'z','z'} gives "ab", 4 bytes.
TEST_P(BinaryConversion, BecomesUtf16TextWithoutTerminator)
{
    const BinaryCase& c = GetParam();
    auto run = RunReader(Nk2Builder().Row({Binary(c.id, c.data)}).Build());
    ASSERT_EQ(run.reader->m_props.size(), 1u);
    const NK2PROPERTY& p = run.reader->m_props[0];
    EXPECT_EQ(p.dwDataSize, c.text.size() * 2);
    EXPECT_EQ(DataBytes(p), Utf16Bytes(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryConversion,
    // Which conversion the reader picks, and that it stores the result's size;
    // the conversions themselves are tested on their own.
    ::testing::Values(BinaryCase{"EntryIdHex", 0x5FF7, {0x00, 0x0A, 0xFF}, u"000AFF"},
                      BinaryCase{"AltEntryIdHex", 0x0FFF, {0xDE, 0xAD}, u"DEAD"},
                      BinaryCase{"TextStopsAtZeroByte", 0x300B, {'a', 'b', 0, 'z', 'z'}, u"ab"},
                      BinaryCase{"EmptyBinary", 0x300B, {}, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows 2 and 3 keep nothing, one with a count of 0 and one holding only a Long, yet both are
// numbered. In row 4 the Long takes place 1, so the Unicode values are places 2 and 3. Row 4's
// count of 3 is the largest of 2, 0, 1 and 3.
TEST(ReaderScan, RowNumbersCountEveryRowAndRestartPropertyNumbers)
{
    auto run = RunReader(Nk2Builder()
                             .Row({Unicode(0x6001, u"a"), Long(0x6004, 1)})
                             .Row({})  // a count of 0 is still a row
                             .Row({Long(0x6004, 1)})
                             .Row({Long(0x3A71, 0), Unicode(0x3001, u"b"), Unicode(0x3001, u"c")})
                             .Build());
    const auto& props = run.reader->m_props;
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(run.reader->m_ullRowsFound, 4u);
    EXPECT_EQ(props[0].ullRowNo, 1u);
    EXPECT_EQ(props[1].ullRowNo, 4u);
    EXPECT_EQ(props[1].ullPropNo, 2u);
    EXPECT_EQ(props[2].ullRowNo, 4u);
    EXPECT_EQ(props[2].ullPropNo, 3u);
    EXPECT_EQ(run.reader->m_ullMaxPropCount, 3u);
}

// All 1000 announced properties are read before the next row starts. The last one is place 1000 of
// row 1, and the following Unicode lands in row 2.
TEST(ReaderScan, ACountOfAThousandIsTrusted)
{
    std::vector<PropSpec> props(1000, Long(0x3A71, 0));
    props[999] = Unicode(0x6001, u"last");
    auto run = RunReader(Nk2Builder().Row(props).Row({Unicode(0x3001, u"next")}).Build());
    EXPECT_EQ(run.reader->m_ullRowsFound, 2u);
    EXPECT_EQ(run.reader->m_ullMaxPropCount, 1000u);
    ASSERT_EQ(run.reader->m_props.size(), 2u);
    EXPECT_EQ(run.reader->m_props[0].ullPropNo, 1000u);
    EXPECT_EQ(run.reader->m_props[1].ullRowNo, 2u);
}

// Each of the 50 entries keeps 13 properties. m_rows holds one entry per row read, so the footer
// row is the last, empty one.
TEST(ReaderScan, RealisticFileGivesOneRowPerEntry)
{
    auto run = RunReader(RealisticFile(50));
    // The footer's 12 bytes read as one more row with no properties.
    EXPECT_EQ(run.reader->m_ullRowsFound, 51u);
    ASSERT_EQ(run.reader->m_rows.size(), 51u);
    EXPECT_TRUE(run.reader->m_rows.back().empty());
    EXPECT_EQ(run.reader->m_props.size(), 50u * 13u);
    EXPECT_FALSE(run.reader->HasFileError());
}

// Clear returns 1 and empties both lists, but the row count remains at 4: three entries plus the
// footer row.
TEST(ReaderScan, ClearFreesEveryBufferAndEmptiesTheLists)
{
    auto run = RunReader(RealisticFile(3));
    ASSERT_FALSE(run.reader->m_rows.empty());
    EXPECT_EQ(run.reader->Clear(), 1);
    EXPECT_TRUE(run.reader->m_rows.empty());
    EXPECT_TRUE(run.reader->m_props.empty());
    EXPECT_EQ(run.reader->m_ullRowsFound, 4u);  // counters stay
}

}  // namespace
