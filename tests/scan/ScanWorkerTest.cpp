// The scan worker's sequence against a recording main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/Messages.h"
#include "app/RunState.h"
#include "frame/ScanWorker.h"
#include "nk2/NK2Reader.h"
#include "support/MessageRecorder.h"
#include "support/TempFile.h"

namespace {

// Records every call in one journal, messages included, so that the order
// shows.
class FakeHost : public IScanHost {
public:
    explicit FakeHost(std::u16string path) : m_path(std::move(path))
    {
        recorder.onMessage = [this](const RecordedMessage& m) {
            if (m.message == UWM_PROGRESS_RANGE)
                journal.push_back(u"range " + DecimalText(m.wParam) + u" " + DecimalText(m.lParam));
            else if (m.message == UWM_PROGRESS_POS && logPositions)
                journal.push_back(u"pos " + DecimalText(m.wParam));
            if (onMessage)
                onMessage(m);
        };
    }
    ~FakeHost() override { delete reader; }

    std::u16string ChosenPath() override { return m_path; }
    void ReplaceReader(CNK2Reader* r) override
    {
        delete reader;
        reader = r;
        journal.push_back(u"reader");
    }
    HWND NotifyWindow() override { return recorder.Handle(); }
    void LogLine(const std::u16string& line) override { journal.push_back(u"log " + line); }
    void ShowCaption(const std::u16string& text) override { journal.push_back(u"caption " + text); }
    void StopProgressTimer() override
    {
        journal.push_back(u"kill timer");
        timerStopped = true;
    }
    void AddGridRow(const ColumnTexts& texts) override
    {
        rows.push_back(texts);
        if (onRow)
            onRow(rows.size());
    }
    int GridRowCount() override { return static_cast<int>(rows.size()); }
    void ShowNotice(const std::u16string& text) override
    {
        journal.push_back(u"notice " + text + (CRunState::Current().IsBusy() ? u" (busy)" : u""));
    }
    void HideProgress() override { journal.push_back(u"hide progress"); }

    MessageRecorder recorder;
    CNK2Reader* reader = nullptr;
    std::vector<std::u16string> journal;
    std::vector<ColumnTexts> rows;
    bool logPositions = false;
    bool timerStopped = false;
    std::function<void(const RecordedMessage&)> onMessage;
    std::function<void(std::size_t)> onRow;

private:
    std::u16string m_path;
};

std::vector<std::u16string> Scan(FakeHost& host)
{
    CRunState::Current().SetBusy(1);
    EXPECT_EQ(RunScan(host), 1u);
    EXPECT_EQ(CRunState::Current().IsBusy(), 0);
    return host.journal;
}

TEST(ScanWorker, AFullRunInItsOrder)
{
    TempFile file(Nk2Builder()
                      .Row({Unicode(0x6001, u"a@x"), Unicode(0x3001, u"Ann")})
                      .Row({Long(0x6004, 1)})
                      .Row({Unicode(0x3003, u"e@x")})
                      .Build());
    FakeHost host(file.Path());
    const auto journal = Scan(host);
    const std::vector<std::u16string> expected = {
        u"reader",
        u"log Reading Entries from File",
        u"range 0 1000",
        u"range 0 3",
        u"kill timer",
        u"range 0 3",
        u"log Showing Data in List Control",
        u"log Total records found: [3]",
        u"caption " + file.Path() + u" [3]",
        u"log Scanning completed for selected file.",
        u"notice Scanning completed for selected file. (busy)",
        u"hide progress",
    };
    EXPECT_EQ(journal, expected);
    ASSERT_EQ(host.rows.size(), 3u);
    EXPECT_EQ(host.rows[0][0], u"a@x");
    EXPECT_EQ(host.rows[0][1], u"Ann");
    for (const auto& cell : host.rows[1])
        EXPECT_FALSE(cell.has_value());  // an empty row is still added
    EXPECT_EQ(host.rows[2][0], u"e@x");  // placed in the first column
    EXPECT_FALSE(host.rows[2][3].has_value());
    EXPECT_NE(host.reader, nullptr);     // stays with the host, file open
    EXPECT_TRUE(host.reader->m_file.IsOpen());
}

TEST(ScanWorker, OnePositionPerRowThenTheRowsFound)
{
    Nk2Builder b;
    for (int i = 0; i < 3; ++i)
        b.Row({Unicode(0x6001, u"x")});
    TempFile file(b.Build());
    FakeHost host(file.Path());
    std::vector<unsigned long long> fillPositions;
    host.onMessage = [&](const RecordedMessage& m) {
        if (host.timerStopped && m.message == UWM_PROGRESS_POS)
            fillPositions.push_back(m.wParam);
    };
    Scan(host);
    EXPECT_EQ(fillPositions, (std::vector<unsigned long long>{0, 1, 2, 3}));
}

TEST(ScanWorker, NoRowsEmptiesTheCaption)
{
    TempFile file(Bytes(8, 0));
    FakeHost host(file.Path());
    const auto journal = Scan(host);
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"caption "), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"log Total records found: [0]"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"notice Scanning completed for selected file. (busy)"),
              journal.end());
}

TEST(ScanWorker, AFileThatCannotBeOpenedShowsAndLogsNothing)
{
    TempDir dir;
    FakeHost host(dir.Join(u"missing.nk2"));
    const auto journal = Scan(host);
    EXPECT_EQ(journal, (std::vector<std::u16string>{u"reader", u"kill timer", u"hide progress"}));
    EXPECT_NE(host.reader, nullptr);
}

TEST(ScanWorker, AStopDuringTheFillingKeepsTheRowsAdded)
{
    Nk2Builder b;
    for (int i = 0; i < 10; ++i)
        b.Row({Unicode(0x6001, u"x")});
    TempFile file(b.Build());
    FakeHost host(file.Path());
    host.onRow = [](std::size_t added) {
        if (added == 4)
            CRunState::Current().SetBusy(0);
    };
    const auto journal = Scan(host);
    EXPECT_EQ(host.rows.size(), 4u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"log Total records found: [4]"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"caption " + file.Path() + u" [4]"), journal.end());
    // The notice follows all the same, with the flag already clear.
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"notice Scanning completed for selected file."),
              journal.end());
}

TEST(ScanWorker, AStopDuringTheScanningAddsNoRow)
{
    TempFile file(RealisticFile(20));
    FakeHost host(file.Path());
    host.onMessage = [](const RecordedMessage& m) {
        if (m.message == UWM_PROGRESS_RANGE && m.lParam == 1000)
            CRunState::Current().SetBusy(0);
    };
    const auto journal = Scan(host);
    EXPECT_TRUE(host.rows.empty());
    EXPECT_NE(std::find(journal.begin(), journal.end(), u"log Total records found: [0]"), journal.end());
}

TEST(ScanWorker, ReplacesThePreviousReader)
{
    TempFile file(RealisticFile(2));
    FakeHost host(file.Path());
    Scan(host);
    CNK2Reader* first = host.reader;
    ASSERT_NE(first, nullptr);
    host.journal.clear();
    Scan(host);  // the first reader's file is closed when it is deleted
    EXPECT_NE(host.reader, nullptr);
    EXPECT_EQ(host.rows.size(), 6u);
    EXPECT_TRUE(host.reader->m_file.IsOpen());
}

}  // namespace
