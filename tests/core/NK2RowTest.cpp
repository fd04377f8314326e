// The row record: a slice of the reader's entries, or a row of its own built
// with operator[], with the map operations its users rely on.
#include <gtest/gtest.h>

#include <vector>

#include "nk2/NK2Records.h"
#include "support/ReaderRun.h"

namespace {

// Only the property number is set; it is enough to tell values apart.
NK2PROPERTY Prop(std::uint64_t propNo)
{
    NK2PROPERTY p;
    p.ullPropNo = propNo;
    return p;
}

// Collects the keys in the row's iteration order.
std::vector<std::uint64_t> Keys(const NK2ROW& row)
{
    std::vector<std::uint64_t> keys;
    for (const auto& entry : row)
        keys.push_back(entry.first);
    return keys;
}

TEST(Row, BuiltByIdKeepsAscendingOrderAndTheLastValueOfAnId)
{
    NK2ROW row;
    EXPECT_TRUE(row.empty());
    EXPECT_EQ(row.find(0x3001), row.end());
    // The ids go in out of order, and 0x6001 is assigned twice, so the row should hold three keys,
    // in ascending order, with 0x6001 holding 4.
    row[0x6001] = Prop(1);
    row[0x0FFF] = Prop(2);
    row[0x3001] = Prop(3);
    row[0x6001] = Prop(4);
    EXPECT_EQ(Keys(row), (std::vector<std::uint64_t>{0x0FFF, 0x3001, 0x6001}));
    EXPECT_EQ(row.at(0x6001).ullPropNo, 4u);
    EXPECT_EQ(row.count(0x3001), 1u);
    EXPECT_EQ(row.count(0x3002), 0u);
    // As with std::map, at() throws std::out_of_range for an id the row lacks.
    EXPECT_THROW(row.at(0x3002), std::out_of_range);
    row.clear();
    EXPECT_TRUE(row.empty());
    EXPECT_EQ(row.begin(), row.end());
}

TEST(Row, CopiesAndMovesOfAnOwnRowStandApart)
{
    NK2ROW row;
    row[0x3001] = Prop(1);
    // A copy of a row built here is independent, so changing the copy leaves the original with its
    // one entry.
    NK2ROW copy = row;
    copy[0x3001] = Prop(2);
    copy[0x3002] = Prop(3);
    EXPECT_EQ(row.at(0x3001).ullPropNo, 1u);
    EXPECT_EQ(row.size(), 1u);
    NK2ROW moved = std::move(copy);
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved.at(0x3001).ullPropNo, 2u);
    std::vector<NK2ROW> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back(moved);  // grows by moving: each keeps its own entries
    for (const NK2ROW& r : rows)
        EXPECT_EQ(r.at(0x3002).ullPropNo, 3u);
}

TEST(Row, ASliceOfTheReaderIsCopiedBeforeItChanges)
{
    // RunReader parses the built file, leaving a reader whose m_rows are slices of its entries.
    auto run = RunReader(Nk2Builder().Row({Unicode(0x6001, u"a"), Unicode(0x3001, u"A")}).Build());
    ASSERT_EQ(run.reader->m_rows.size(), 1u);
    const NK2ROW& slice = run.reader->m_rows[0];
    NK2ROW copy = slice;
    // Until it changes, a copy shares the reader's entries, so both begin at the same place.
    EXPECT_EQ(copy.begin(), slice.begin());  // a copy shares the reader's entries
    // Writing through operator[] gives the copy entries of its own, leaving the slice with number
    // 1 and two entries.
    copy[0x6001].ullPropNo = 99;
    copy[0x3003] = Prop(5);
    EXPECT_EQ(slice.at(0x6001).ullPropNo, 1u);
    EXPECT_EQ(slice.size(), 2u);
    EXPECT_EQ(copy.size(), 3u);
    // Entries copied over keep pointing at the reader's data.
    EXPECT_EQ(DataText(copy.at(0x3001)), u"A");
}

TEST(Group, ManyPropertiesInOneRowSortByIdAndTheLastOfEachIdStands)
{
    std::vector<PropSpec> props;
    for (int i = 0; i < 60; ++i) {
        // Since 7 and 20 share no factor, ids 0x3000 to 0x3013 each occur three times; for
        // example, i = 3 gives 21 % 20 = 1, id 0x3001.
        const std::uint16_t id = static_cast<std::uint16_t>(0x3000 + (i * 7) % 20);
        // Each text is a letter, '#', then i / 26; for example, i = 27 gives "B#1".
        props.push_back(Unicode(id, std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"#" +
                                         static_cast<char16_t>(u'0' + i / 26)));
    }
    auto run = RunReader(Nk2Builder().Row(props).Build());
    ASSERT_EQ(run.reader->m_rows.size(), 1u);
    const NK2ROW& row = run.reader->m_rows[0];
    ASSERT_EQ(row.size(), 20u);
    std::uint64_t previous = 0;
    for (const auto& entry : row) {
        EXPECT_GT(entry.first, previous);
        previous = entry.first;
        // The last property of this id in the row.
        int last = -1;
        for (int i = 0; i < 60; ++i)
            if (0x3000 + (i * 7) % 20 == static_cast<int>(entry.first))
                last = i;
        // Property i of the row has number i + 1; id 0x3000 comes from i = 0, 20 and 40, so its
        // row entry should be number 41.
        EXPECT_EQ(entry.second.ullPropNo, static_cast<std::uint64_t>(last + 1));
    }
    // The property list keeps all 60, including those the row replaced.
    EXPECT_EQ(run.reader->m_props.size(), 60u);
}

}  // namespace
