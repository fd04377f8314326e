// Rows handed to a grid from several threads while its own thread takes them.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kit/grid/GridModel.h"
#include "kit/grid/GridRowInbox.h"

namespace {

// Widens each byte to one char16_t, so only ASCII keeps its meaning; the tests feed it digits and
// 'x' alone.
std::u16string Text(const std::string& s) { return std::u16string(s.begin(), s.end()); }

TEST(GridRowInbox, RowsArriveWholeInOrderWhileTheModelIsUsed)
{
    constexpr int kThreads = 3;
    constexpr int kRows = 3000;
    kit::GridModel model;
    for (int c = 0; c < 3; ++c)
        model.InsertColumn(c, u"c", 50);
    kit::GridRowInbox inbox;
    std::atomic<int> running{kThreads};
    // Each ids[t] is written only by thread t, so the vectors need no lock; they are read only
    // after every thread is joined.
    std::vector<std::vector<int>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRows; ++i) {
                const std::u16string a = Text(std::to_string(t)), b = Text(std::to_string(i));
                // The third cell holds i % 17 'x' characters, e.g. row 20 gets 3, so lengths run
                // from 0 to 16 and the "xx" filter matches only rows where i % 17 is at least 2.
                const std::u16string c = Text(std::string(static_cast<std::size_t>(i % 17), 'x'));
                const std::u16string_view cells[] = {a, b, c};
                ids[t].push_back(inbox.Add(cells, 3));
            }
            // A writer drops the count only after its last Add, so once running reads 0 every one
            // of its rows is either moved already or reported by HasWaiting.
            --running;
        });
    }
    // The grid's thread: takes rows, lays out, filters and reads them meanwhile.
    int rounds = 0;
    while (running > 0 || inbox.HasWaiting()) {
        inbox.MoveInto(model);
        model.Update();
        // Alternates the column 2 filter between "xx" and empty each round, so the model is
        // refiltered while rows keep arriving.
        model.SetFilterText(2, ++rounds % 2 ? u"xx" : u"");
        // The model may lag behind the inbox, but it must never hold more rows than the inbox has
        // counted.
        ASSERT_GE(inbox.Count(), model.GetRowCount());
    }
    for (auto& thread : threads)
        thread.join();
    inbox.MoveInto(model);
    // With the filter emptied and a final layout pass, every moved row is shown and can be checked
    // below.
    model.SetFilterText(2, u"");
    model.Update();

    ASSERT_EQ(inbox.Count(), kThreads * kRows);
    ASSERT_EQ(model.GetRowCount(), kThreads * kRows);
    std::vector<int> next(kThreads, 0);
    for (int id = 0; id < model.GetRowCount(); ++id) {
        // Column 0 holds the writing thread's index, which picks whose next expected i to compare
        // with.
        const int t = std::stoi(std::string(model.GetText(id, 0).begin(), model.GetText(id, 0).end()));
        const int i = next[t]++;
        // Each thread's rows keep their order, ids and texts.
        ASSERT_EQ(model.GetText(id, 1), Text(std::to_string(i)));
        ASSERT_EQ(model.GetText(id, 2).size(), static_cast<std::size_t>(i % 17));
        // The id Add returned must equal the row's index in the model, so ids follow the order
        // rows arrived in across all threads.
        ASSERT_EQ(ids[t][i], id);
    }
}

TEST(GridRowInbox, ClearDropsWaitingRowsAndCountsAgain)
{
    kit::GridModel model;
    model.InsertColumn(0, u"c", 50);
    kit::GridRowInbox inbox;
    const std::u16string_view cell[] = {u"a"};
    EXPECT_EQ(inbox.Add(cell, 1), 0);
    EXPECT_EQ(inbox.Add(cell, 1), 1);
    // MoveInto returns how many rows it moved, here the two added since the start.
    EXPECT_EQ(inbox.MoveInto(model), 2u);
    EXPECT_EQ(inbox.Add(cell, 1), 2);
    inbox.Clear();
    model.RemoveAll();
    EXPECT_FALSE(inbox.HasWaiting());
    EXPECT_EQ(inbox.Count(), 0);
    // After Clear, numbering starts over at 0; the model was emptied on its own so ids and model
    // indices line up again.
    EXPECT_EQ(inbox.Add(cell, 1), 0);
    EXPECT_EQ(inbox.MoveInto(model), 1u);
    EXPECT_EQ(model.GetRowCount(), 1);
}

}  // namespace
