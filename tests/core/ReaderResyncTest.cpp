// Rows whose property count is absurd: the search for the next row.
#include <gtest/gtest.h>

#include "support/ReaderRun.h"

namespace {

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes U32(std::uint32_t v)
{
    Bytes b;
    AppendU32(b, v);
    return b;
}

const Bytes kHeader = Nk2Builder().Build();
const Bytes kGoodRow = Cat({U32(1), PropBytes(Unicode(0x3001, u"first"))});

Bytes SearchStringWindow()
{
    Bytes window = {0x1F, 0x00, 0x01, 0x60};  // type 0x001F, id 0x6001
    window.resize(16, 0);
    return window;
}

struct Kept {
    std::u16string text;
    std::uint64_t rowNo;
};

struct ResyncCase {
    const char* name;
    Bytes file;
    std::uint64_t rowsFound;
    std::vector<Kept> kept;
    std::uint64_t maxPropCount;  // 0: not checked
};

void PrintTo(const ResyncCase& c, std::ostream* os) { *os << c.name; }

class Resync : public ::testing::TestWithParam<ResyncCase> {};

TEST_P(Resync, FindsTheNextRowOrEnds)
{
    const ResyncCase& c = GetParam();
    auto run = RunReader(c.file);
    EXPECT_EQ(run.reader->m_ullRowsFound, c.rowsFound);
    ASSERT_EQ(run.reader->m_props.size(), c.kept.size());
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
        EXPECT_EQ(DataText(run.reader->m_props[i]), c.kept[i].text) << i;
        EXPECT_EQ(run.reader->m_props[i].ullRowNo, c.kept[i].rowNo) << i;
    }
    if (c.maxPropCount != 0) {
        EXPECT_EQ(run.reader->m_ullMaxPropCount, c.maxPropCount);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Resync,
    ::testing::Values(
        // The window at X+4 qualifies; the count read again is the same absurd one.
        ResyncCase{"DirectlyFollowedByASearchString",
                   Cat({kHeader, U32(1001), PropBytes(Unicode(0x6001, u"found")), Bytes(8, 0)}),
                   1,
                   {{u"found", 1}},
                   1001},
        // Count 5000 at X; garbage; count 1 at X+5; the search string's header
        // at X+9. The tail of 4 bytes is less than a row.
        ResyncCase{"AWindowNineBytesOnTakesTheCountBeforeIt",
                   Cat({kHeader, kGoodRow, U32(5000), Bytes{0xEE}, U32(1), PropBytes(Unicode(0x6001, u"second")),
                        Bytes(4, 0)}),
                   2,
                   {{u"first", 1}, {u"second", 2}},
                   1},
        ResyncCase{"NoWindowEndsTheScanWithTheRowsBefore",
                   Cat({kHeader, kGoodRow, U32(1001), Bytes(64, 0x55)}), 1, {{u"first", 1}}, 1},
        ResyncCase{"AWindowEndingAtTheEndOfTheFileDoesNotQualify",
                   Cat({kHeader, kGoodRow, U32(1001), SearchStringWindow()}), 1, {{u"first", 1}}, 0},
        // One byte more and it ends before the end: it qualifies.
        ResyncCase{"AWindowEndingBeforeTheEndQualifies",
                   Cat({kHeader, kGoodRow, U32(1001), SearchStringWindow(), Bytes{0}}), 2, {{u"first", 1}}, 0},
        ResyncCase{"ARowAfterTheFoundOneIsReadNormally",
                   Cat({kHeader, U32(70000), Bytes(20, 0x00), U32(1), PropBytes(Unicode(0x6001, u"b")), U32(1),
                        PropBytes(Unicode(0x6001, u"c")), Bytes(12, 0)}),
                   3,
                   {{u"b", 1}, {u"c", 2}},
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
