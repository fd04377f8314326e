// The progress the reader reports, and the stop request it honours.
#include <gtest/gtest.h>

#include <thread>

#include "app/Messages.h"
#include "support/ReaderRun.h"

namespace {

std::vector<RecordedMessage> Msgs(std::initializer_list<RecordedMessage> list) { return list; }

TEST(ReaderMessages, ShortFileStillSendsRangeAndFirstPosition)
{
    auto run = RunReader(Bytes(5, 0));
    EXPECT_EQ(run.recorder->messages,
              Msgs({{UWM_PROGRESS_RANGE, 0, 1000}, {UWM_PROGRESS_POS, 0, 0}, {UWM_PROGRESS_RANGE, 0, 0},
                    {UWM_PROGRESS_POS, 0, 0}}));
}

TEST(ReaderMessages, PositionOnlyForTestPositionsDivisibleByAHundred)
{
    // Rows of 32 bytes from offset 16 are tested at 0, 48, 80, ..., 304:
    // none after the first is a multiple of 100.
    Nk2Builder b;
    for (int i = 0; i < 10; ++i)
        b.Row({Unicode(0x6001, u"abc")});
    auto run = RunReader(b.Build(), false);
    EXPECT_EQ(run.recorder->messages,
              Msgs({{UWM_PROGRESS_RANGE, 0, 1000}, {UWM_PROGRESS_POS, 0, 0}, {UWM_PROGRESS_POS, 0, 0}}));
}

TEST(ReaderMessages, PerMilleOfTheFileAndEveryHundredthGroupedRow)
{
    // 250 rows of count 0 (4 bytes each): a file of 1016 bytes. Rows are
    // tested at 0, then 20, 24, ... up to 1004; the last two (8 bytes) are
    // less than a row.
    Nk2Builder b;
    for (int i = 0; i < 250; ++i)
        b.Row({});
    const Bytes file = b.Build();
    const std::uint64_t length = file.size();
    auto run = RunReader(file);
    EXPECT_EQ(run.reader->m_ullRowsFound, 248u);

    std::vector<RecordedMessage> positions;
    for (const auto& msg : run.recorder->messages)
        if (msg.message == UWM_PROGRESS_POS)
            positions.push_back(msg);
    std::vector<RecordedMessage> expected = {{UWM_PROGRESS_POS, 0, 0}, {UWM_PROGRESS_POS, 0, 0}};
    for (std::uint64_t p = 100; p <= 1004; p += 100)
        expected.push_back({UWM_PROGRESS_POS, p * 1000 / length, 0});
    expected.push_back({UWM_PROGRESS_POS, 0, 0});
    for (std::uint64_t j = 0; j < 248; j += 100)
        expected.push_back({UWM_PROGRESS_POS, j, 0});
    EXPECT_EQ(positions, expected);
}

TEST(ReaderMessages, AStopRequestEndsTheScanBeforeTheNextRow)
{
    Nk2Builder b;
    for (int i = 0; i < 250; ++i)
        b.Row({});
    TempFile file(b.Build());
    MessageRecorder recorder;
    CNK2Reader reader;
    ASSERT_EQ(reader.Open(file.Path()), 1);
    reader.m_hNotifyWnd = recorder.Handle();
    // Clear the flag when the position of test position 200 arrives.
    recorder.onMessage = [](const RecordedMessage& m) {
        if (m.message == UWM_PROGRESS_POS && m.wParam == 200 * 1000 / 1016)
            CRunState::Current().SetBusy(0);
    };
    CRunState::Current().SetBusy(1);
    reader.ReadHeader();
    reader.ScanEntries();
    // Rows at test positions 0 and 20, 24, ..., 200 were read: 1 + 46.
    EXPECT_EQ(reader.m_ullRowsFound, 47u);
    reader.GroupRows();
    EXPECT_TRUE(reader.m_rows.empty());
}

#ifdef _WIN32
TEST(ReaderMessages, ReachAWindowOfAnotherThreadSynchronously)
{
    TempFile file(RealisticFile(300));
    MessageRecorder recorder;  // a window of this thread
    CNK2Reader reader;
    ASSERT_EQ(reader.Open(file.Path()), 1);
    reader.m_hNotifyWnd = recorder.Handle();
    CRunState::Current().SetBusy(1);
    DWORD receiverThread = 0;
    recorder.onMessage = [&](const RecordedMessage&) { receiverThread = ::GetCurrentThreadId(); };
    bool done = false;
    std::thread worker([&] {
        reader.ReadHeader();
        reader.ScanEntries();
        reader.GroupRows();
        done = true;
        ::PostThreadMessageW(0, 0, 0, 0);
    });
    while (!done) {
        MSG msg;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
    }
    worker.join();
    EXPECT_EQ(receiverThread, ::GetCurrentThreadId());
    EXPECT_EQ(reader.m_rows.size(), 301u);
    ASSERT_GE(recorder.messages.size(), 4u);
    EXPECT_EQ(recorder.messages.front(), (RecordedMessage{UWM_PROGRESS_RANGE, 0, 1000}));
}
#endif

}  // namespace
