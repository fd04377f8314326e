// The scan worker's sequence against a recording main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "app/Messages.h"
#include "app/RunState.h"
#include "frame/ScanHostLink.h"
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
    int GridRowCount() override
    {
        if (failRowCountOnce) {
            failRowCountOnce = false;
            throw std::bad_alloc();
        }
        return static_cast<int>(rows.size());
    }
    void ShowNotice(const std::u16string& text) override
    {
        if (failNotice)
            throw std::bad_alloc();
        journal.push_back(u"notice " + text + (CRunState::Current().IsBusy() ? u" (busy)" : u""));
    }
    void HideProgress() override { journal.push_back(u"hide progress"); }

    MessageRecorder recorder;
    CNK2Reader* reader = nullptr;
    std::vector<std::u16string> journal;
    std::vector<ColumnTexts> rows;
    bool logPositions = false;
    bool timerStopped = false;
    bool failRowCountOnce = false;
    bool failNotice = false;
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

// A Stop (the flag cleared by the user-interface thread) keeps the rows added
// so far; the closing texts and notice follow all the same.
TEST(ScanWorker, AStopKeepsTheRowsAddedSoFar)
{
    struct Case {
        const char* when;
        std::function<void(FakeHost&)> stop;
        int rowsAdded;
    };
    const std::vector<Case> cases = {
        {"during the scanning",
         [](FakeHost& host) {
             host.onMessage = [](const RecordedMessage& m) {
                 if (m.message == UWM_PROGRESS_RANGE && m.lParam == 1000)
                     CRunState::Current().SetBusy(0);
             };
         },
         0},
        {"during the filling",
         [](FakeHost& host) {
             host.onRow = [](std::size_t added) {
                 if (added == 4)
                     CRunState::Current().SetBusy(0);
             };
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        TempFile file(RealisticFile(20));
        FakeHost host(file.Path());
        c.stop(host);
        const auto journal = Scan(host);
        const std::u16string total = u"[" + DecimalText(c.rowsAdded) + u"]";
        EXPECT_EQ(host.rows.size(), static_cast<std::size_t>(c.rowsAdded));
        EXPECT_NE(std::find(journal.begin(), journal.end(), u"log Total records found: " + total), journal.end());
        const std::u16string caption = c.rowsAdded ? u"caption " + file.Path() + u" " + total : u"caption ";
        EXPECT_NE(std::find(journal.begin(), journal.end(), caption), journal.end());
        EXPECT_NE(std::find(journal.begin(), journal.end(), u"notice Scanning completed for selected file."),
                  journal.end());
    }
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

namespace {

bool Contains(const std::vector<std::u16string>& journal, const std::u16string& entry)
{
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// Whatever fails inside a scan, it ends as a scan ends: the total of the rows
// added, the closing line and notice saying it stopped, the flag clear, the
// timer stopped and the bar hidden.
TEST(ScanWorker, AFailureAnywhereEndsTheScanWithItsClosingTexts)
{
    struct Case {
        const char* where;
        std::function<void(FakeHost&)> inject;
        int rowsAdded;  // in the total
    };
    const std::vector<Case> cases = {
#ifndef _WIN32
        // Natively the reader's messages are plain calls; on Windows nothing
        // may be thrown through a window procedure.
        {"the reader, while scanning",
         [](FakeHost& host) {
             host.onMessage = [](const RecordedMessage& m) {
                 if (m.message == UWM_PROGRESS_RANGE && m.lParam == 1000)
                     throw std::runtime_error("injected");
             };
         },
         0},
#endif
        {"a grid row",
         [](FakeHost& host) {
             host.onRow = [](std::size_t added) {
                 if (added == 3)
                     throw std::bad_alloc();
             };
         },
         3},
        {"the row count", [](FakeHost& host) { host.failRowCountOnce = true; }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TempFile file(RealisticFile(9));
        FakeHost host(file.Path());
        c.inject(host);
        const auto journal = Scan(host);
        EXPECT_TRUE(host.timerStopped);
        EXPECT_EQ(journal.back(), u"hide progress");
        EXPECT_TRUE(Contains(journal, u"log Scanning stopped: an error ended the scan before its end."));
        EXPECT_TRUE(Contains(journal, u"notice Scanning stopped: an error ended the scan before its end. (busy)"));
        EXPECT_FALSE(Contains(journal, u"log Scanning completed for selected file."));
        EXPECT_EQ(host.rows.size(), static_cast<std::size_t>(c.rowsAdded));
        EXPECT_TRUE(Contains(journal, u"log Total records found: [" + DecimalText(c.rowsAdded) + u"]"));
    }
}

// A failure while the closing runs ends the scan without a second closing.
TEST(ScanWorker, AFailingNoticeStillClearsTheFlagAndHidesTheBar)
{
    TempFile file(RealisticFile(2));
    FakeHost host(file.Path());
    host.failNotice = true;
    const auto journal = Scan(host);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), u"log Scanning completed for selected file."), 1);
    EXPECT_FALSE(Contains(journal, u"log Scanning stopped: an error ended the scan before its end."));
    EXPECT_EQ(journal.back(), u"hide progress");
}

// The system refuses reads half-way through the file: the scan ends with the
// rows read so far and says the file could not be read to its end.
TEST(ScanWorker, AReadFailureHalfWayEndsWithItsClosingText)
{
    TempFile file(RealisticFile(4000));
    FakeHost host(file.Path());
    bool broken = false;
    host.onMessage = [&](const RecordedMessage& m) {
        // The first position of the scanning: the first block has been read.
        if (broken || m.message != UWM_PROGRESS_POS || host.timerStopped)
            return;
        // Its handle closed under the reader: every later read fails in the
        // system (the worker waits in this message meanwhile).
        ASSERT_NE(host.reader, nullptr);
        host.reader->m_file.Close();
        broken = true;
    };
    const auto journal = Scan(host);
    ASSERT_TRUE(broken);
    EXPECT_TRUE(Contains(journal, u"log Scanning stopped: the file could not be read to its end."));
    EXPECT_TRUE(Contains(journal, u"notice Scanning stopped: the file could not be read to its end. (busy)"));
    EXPECT_FALSE(Contains(journal, u"log Scanning completed for selected file."));
    EXPECT_LT(host.rows.size(), 4001u);
    EXPECT_TRUE(Contains(journal, u"log Total records found: [" + DecimalText(static_cast<long long>(host.rows.size())) + u"]"));
    EXPECT_EQ(journal.back(), u"hide progress");
}

}  // namespace

namespace {

void PumpSentMessages()
{
#ifdef _WIN32
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
#endif
}

// The window goes during a scan: the link is detached while the worker is
// inside a call to the host, the host is deleted once that call has returned,
// and the worker runs on. Under the sanitizers any later touch of the host,
// or a reader left behind, fails the run.
TEST(ScanHostLink, AWorkerOutlivingItsHostNeverTouchesItAgain)
{
    TempFile file(RealisticFile(50));
    auto host = std::make_unique<FakeHost>(file.Path());
    auto link = std::make_shared<CScanHostLink>(*host);
    std::mutex mutex;
    std::condition_variable changed;
    bool inCall = false;
    bool detached = false;
    host->onRow = [&](std::size_t row) {
        if (row != 1)
            return;
        std::unique_lock<std::mutex> lock(mutex);
        inCall = true;
        changed.notify_all();
        changed.wait(lock, [&] { return detached; });
    };
    CRunState::Current().SetBusy(1);
    unsigned result = 0;
    std::thread worker([&] { result = RunScan(*link); });
    // The worker's messages go to a window of this thread: keep answering.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto waitFor = [&](const std::function<bool()>& done) {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            lock.unlock();
            PumpSentMessages();
            lock.lock();
            changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        return true;
    };
    ASSERT_TRUE(waitFor([&] { return inCall; }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        link->Detach();
        EXPECT_TRUE(link->InHostCall()) << "the call under way must keep its host";
        detached = true;
        changed.notify_all();
    }
    ASSERT_TRUE(waitFor([&] { return !link->InHostCall(); }));
    link->AdoptReader(host->reader);
    host->reader = nullptr;
    EXPECT_EQ(host->rows.size(), 1u);
    host.reset();
    worker.join();
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(CRunState::Current().IsBusy(), 0);
}

}  // namespace
