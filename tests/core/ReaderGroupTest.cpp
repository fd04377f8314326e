// Grouping the stored properties into one row per entry.
#include <gtest/gtest.h>

#include "support/ReaderRun.h"

namespace {

TEST(Group, OneRowPerRowNumberInOrderEmptyOnesIncluded)
{
    // The middle row has only a Long property, and its row in m_rows is empty but kept, so index 2
    // still holds the third row.
    auto run = RunReader(Nk2Builder()
                             .Row({Unicode(0x6001, u"a"), Unicode(0x3001, u"A")})
                             .Row({Long(0x6004, 1)})
                             .Row({Unicode(0x6001, u"c")})
                             .Build());
    const auto& rows = run.reader->m_rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_TRUE(rows[1].empty());
    ASSERT_EQ(rows[2].count(0x6001), 1u);
    EXPECT_EQ(DataText(rows[2].at(0x6001)), u"c");
}

TEST(Group, TheLaterPropertyOfAnIdStandsAndBothStayListed)
{
    // With a repeated id the row keeps the later property, number 2, while m_props keeps both.
    auto run = RunReader(Nk2Builder().Row({Unicode(0x3001, u"first"), Unicode(0x3001, u"second")}).Build());
    ASSERT_EQ(run.reader->m_rows.size(), 1u);
    const NK2ROW& row = run.reader->m_rows[0];
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(DataText(row.at(0x3001)), u"second");
    EXPECT_EQ(row.at(0x3001).ullPropNo, 2u);
    EXPECT_EQ(run.reader->m_props.size(), 2u);
}

TEST(Group, RowsShareTheBuffersOfThePropertyList)
{
    auto run = RunReader(Nk2Builder().Row({Unicode(0x6001, u"a")}).Build());
    ASSERT_EQ(run.reader->m_rows.size(), 1u);
    // The row's entry points at the same data as the list's property, so the data is not copied.
    EXPECT_EQ(run.reader->m_rows[0].at(0x6001).pData, run.reader->m_props[0].pData);
}

TEST(Group, AClearedFlagLeavesTheRowsSoFar)
{
    auto run = RunReader(RealisticFile(5), false);
    // With the busy flag cleared, GroupRows builds no rows.
    CRunState::Current().SetBusy(0);
    run.reader->GroupRows();
    EXPECT_TRUE(run.reader->m_rows.empty());
    // The last two messages recorded must be exactly these values.
    const std::vector<RecordedMessage> tail(run.recorder->messages.end() - 2, run.recorder->messages.end());
    const std::vector<RecordedMessage> expected = {{1179, 0, 6}, {1180, 0, 0}};
    EXPECT_EQ(tail, expected);
}

}  // namespace
