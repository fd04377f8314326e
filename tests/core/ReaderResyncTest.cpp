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

TEST(Resync, ACountAboveAThousandIsDirectlyFollowedByASearchString)
{
    // The window at X+4 qualifies; the count read again is the same absurd one.
    const Bytes file = Cat({kHeader, U32(1001), PropBytes(Unicode(0x6001, u"found")), Bytes(8, 0)});
    auto run = RunReader(file);
    EXPECT_EQ(run.reader->m_ullRowsFound, 1u);
    EXPECT_EQ(run.reader->m_ullMaxPropCount, 1001u);
    ASSERT_EQ(run.reader->m_props.size(), 1u);
    EXPECT_EQ(DataText(run.reader->m_props[0]), u"found");
}

TEST(Resync, AWindowNineBytesOnTakesTheCountBeforeIt)
{
    // Count 5000 at X; garbage; count 1 at X+5; the search string's header at X+9.
    const Bytes file = Cat({kHeader, kGoodRow, U32(5000), Bytes{0xEE}, U32(1),
                            PropBytes(Unicode(0x6001, u"second")), Bytes(4, 0)});
    auto run = RunReader(file);
    ASSERT_EQ(run.reader->m_props.size(), 2u);
    EXPECT_EQ(DataText(run.reader->m_props[1]), u"second");
    EXPECT_EQ(run.reader->m_props[1].ullRowNo, 2u);
    // The tail of 4 bytes is less than a row.
    EXPECT_EQ(run.reader->m_ullRowsFound, 2u);
    EXPECT_EQ(run.reader->m_ullMaxPropCount, 1u);
}

TEST(Resync, NoWindowEndsTheScanWithTheRowsBefore)
{
    const Bytes file = Cat({kHeader, kGoodRow, U32(1001), Bytes(64, 0x55)});
    auto run = RunReader(file);
    EXPECT_EQ(run.reader->m_ullRowsFound, 1u);
    EXPECT_EQ(run.reader->m_rows.size(), 1u);
}

TEST(Resync, AWindowEndingAtTheEndOfTheFileDoesNotQualify)
{
    Bytes window = {0x1F, 0x00, 0x01, 0x60};  // type 0x001F, id 0x6001
    window.resize(16, 0);
    const Bytes ending = Cat({kHeader, kGoodRow, U32(1001), window});
    EXPECT_EQ(RunReader(ending).reader->m_ullRowsFound, 1u);
    // One byte more and it ends before the end: it qualifies.
    const Bytes oneMore = Cat({ending, Bytes{0}});
    EXPECT_EQ(RunReader(oneMore).reader->m_ullRowsFound, 2u);
}

TEST(Resync, ARowAfterTheFoundOneIsReadNormally)
{
    const Bytes file = Cat({kHeader, U32(70000), Bytes(20, 0x00), U32(1), PropBytes(Unicode(0x6001, u"b")), U32(1),
                            PropBytes(Unicode(0x6001, u"c")), Bytes(12, 0)});
    auto run = RunReader(file);
    ASSERT_EQ(run.reader->m_props.size(), 2u);
    EXPECT_EQ(DataText(run.reader->m_props[1]), u"c");
    EXPECT_EQ(run.reader->m_ullRowsFound, 3u);
}

}  // namespace
