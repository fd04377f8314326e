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

TEST(EndOfFileData, CutShortDataKeepsWhatTheFileHolds)
{
    PropSpec p = Unicode(0x3001, u"Alice Smith", false);
    p.statedLength = 400;
    Bytes file = Nk2Builder().Row({p, Unicode(0x6001, u"never read")}, 2).Build();
    file.resize(file.size() - PropBytes(Unicode(0x6001, u"never read")).size());
    auto run = RunReader(file);
    ASSERT_EQ(run.reader->m_props.size(), 1u);
    EXPECT_EQ(run.reader->m_props[0].dwDataSize, 22u);
    EXPECT_EQ(DataText(run.reader->m_props[0]), u"Alice Smith");
    EXPECT_EQ(run.reader->m_ullRowsFound, 1u);
}

TEST(EndOfFileData, AbsurdLengthDoesNotAllocateGigabytes)
{
    for (std::uint16_t type : {0x001F, 0x0102, 0x000D}) {
        SCOPED_TRACE(type);
        PropSpec p;
        p.type = type;
        p.id = 0x5FF7;
        p.data = {0xAB, 0xCD};
        p.statedLength = 0xFFFFFFFF;
        auto run = RunReader(Nk2Builder().Row({p}).Build());
        ASSERT_EQ(run.reader->m_props.size(), 1u);
        // An entry id keeps the hex of the bytes that are there.
        EXPECT_LE(run.reader->m_props[0].dwDataSize, 8u);
    }
}

TEST(EndOfFileData, CutShortEntryIdKeepsItsHex)
{
    PropSpec p = Binary(0x5FF7, {0x01, 0x02});
    p.statedLength = 10;
    auto run = RunReader(Nk2Builder().Row({p}).Build());
    ASSERT_EQ(run.reader->m_props.size(), 1u);
    EXPECT_EQ(DataText(run.reader->m_props[0]), u"0102");
}

}  // namespace
