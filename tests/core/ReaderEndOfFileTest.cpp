// Where the walk stops, and what it keeps, when the file ends.
#include <gtest/gtest.h>

#include "support/ReaderRun.h"

namespace {

Bytes Header() { return Nk2Builder().Build(); }

Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Count(std::uint32_t n)
{
    Bytes b;
    AppendU32(b, n);
    return b;
}

struct EndCase {
    const char* name;
    Bytes file;
    std::uint64_t rows;
    std::size_t props;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndOfFile : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfFile, RowsAndPropertiesFound)
{
    const EndCase& c = GetParam();
    auto run = RunReader(c.file);
    EXPECT_EQ(run.reader->m_ullRowsFound, c.rows);
    EXPECT_EQ(run.reader->m_rows.size(), c.rows);
    EXPECT_EQ(run.reader->m_props.size(), c.props);
    EXPECT_FALSE(run.reader->HasFileError());
}

const Bytes kOneRow = Concat(Count(1), PropBytes(Unicode(0x6001, u"a")));

INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfFile,
    ::testing::Values(
        EndCase{"Empty", {}, 0, 0},
        EndCase{"ElevenBytes", Bytes(11, 0), 0, 0},
        // The first row is tested at 0 though read at 16: 12 bytes suffice.
        EndCase{"TwelveBytes", Bytes(12, 0), 1, 0},
        EndCase{"HeaderAlone", Header(), 1, 0},
        EndCase{"CountCutShortKeepsZeros", Concat(Header(), {0, 0}), 1, 0},
        EndCase{"TailOfTwelveZeroBytesIsARow", Concat(Concat(Header(), kOneRow), Bytes(12, 0)), 2, 1},
        EndCase{"TailOfElevenBytesIsPassedOver", Concat(Concat(Header(), kOneRow), Bytes(11, 0)), 1, 1},
        EndCase{"PropertyHeaderCutShort",
                Concat(Concat(Header(), Count(2)), Concat(PropBytes(Unicode(0x6001, u"a")), Bytes(10, 0x1F))), 1, 1},
        EndCase{"DataLengthCutShort",
                Concat(Concat(Header(), Count(2)), Concat(PropBytes(Unicode(0x6001, u"a")), {0x1F, 0, 0x01, 0x30,
                                                                                            0, 0, 0, 0, 0, 0, 0, 0,
                                                                                            0, 0, 0, 0, 5, 0})),
                1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Data whose stated length runs past the end of the file keeps what the file
// holds, and an absurd length allocates nothing near it.
struct CutShortCase {
    const char* name;
    PropSpec prop;
    std::uint32_t statedLength;
    std::u16string text;       // of the kept data; checked when maxSize is 0
    std::uint32_t maxSize;     // 0: the size is the text's
};

void PrintTo(const CutShortCase& c, std::ostream* os) { *os << c.name; }

class CutShortData : public ::testing::TestWithParam<CutShortCase> {};

TEST_P(CutShortData, KeepsWhatTheFileHolds)
{
    const CutShortCase& c = GetParam();
    PropSpec p = c.prop;
    p.statedLength = c.statedLength;
    // The file ends right after the bytes that are there.
    auto run = RunReader(Nk2Builder().Row({p}).Build());
    ASSERT_EQ(run.reader->m_props.size(), 1u);
    EXPECT_EQ(run.reader->m_ullRowsFound, 1u);
    const NK2PROPERTY& kept = run.reader->m_props[0];
    if (c.maxSize == 0) {
        EXPECT_EQ(DataText(kept), c.text);
        EXPECT_EQ(kept.dwDataSize, c.text.size() * 2);
    } else {
        EXPECT_LE(kept.dwDataSize, c.maxSize);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutShortData,
    ::testing::Values(
        CutShortCase{"Text", Unicode(0x3001, u"Alice Smith", false), 400, u"Alice Smith", 0},
        CutShortCase{"EntryIdKeepsItsHex", Binary(0x5FF7, {0x01, 0x02}), 10, u"0102", 0},
        CutShortCase{"AbsurdTextLength", Make(0x001F, 0x5FF7, {0xAB, 0xCD}), 0xFFFFFFFF, u"", 8},
        CutShortCase{"AbsurdBinaryLength", Make(0x0102, 0x5FF7, {0xAB, 0xCD}), 0xFFFFFFFF, u"", 8},
        CutShortCase{"AbsurdObjectLength", Make(0x000D, 0x5FF7, {0xAB, 0xCD}), 0xFFFFFFFF, u"", 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
