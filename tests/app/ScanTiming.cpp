// Figures of a scan in the real main window (not a test: it asserts nothing
// about time). Prints, for generated realistic files: the time from the Open
// dialog's OK to the closing notice, the longest time the user-interface
// thread took to answer a probe, the peak memory, and how soon a Stop
// takes effect.
#include <windows.h>
#include <psapi.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <algorithm>
#include <string>
#include <vector>

#include "MainFrameFixture.h"
#include "app/Messages.h"
#include "support/GuiResources.h"
#include "fw/Prompts.h"
#include "nk2/NK2Reader.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"
#include "support/TempFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr wchar_t kScanNotice[] = L"Scanning completed for selected file.";

// Answers everything at once, notes when the closing notice was asked for
// and keeps the text of any other box.
class TimingPrompts : public fw::PromptAnswerer {
public:
    explicit TimingPrompts(std::wstring path) : m_path(std::move(path)) { fw::Prompts::Install(this); }
    ~TimingPrompts() override { fw::Prompts::Install(nullptr); }
    int AnswerMessageBox(const fw::MessageBoxRequest& request) override
    {
        if (request.text == kScanNotice) {
            notice = Clock::now();
            ++notices;
        } else {
            others.push_back(request.text);
        }
        return (request.type & MB_YESNO) ? IDYES : IDOK;
    }
    fw::FileDialogAnswer AnswerFileDialog(const fw::FileDialogRequest&) override
    {
        dialogOk = Clock::now();
        ++dialogs;
        return {true, m_path};
    }
    // Fails the test unless one dialog and then one closing notice came,
    // and nothing else.
    ::testing::AssertionResult OneScanNoticed() const
    {
        if (dialogs != 1 || notices != 1 || !others.empty())
            return ::testing::AssertionFailure() << dialogs << " Open dialogs, " << notices << " closing notices, "
                                                 << others.size() << " other boxes"
                                                 << (others.empty() ? "" : ", the first: ")
                                                 << (others.empty() ? std::string() : Narrow(others.front()));
        return ::testing::AssertionSuccess();
    }
    Clock::time_point dialogOk, notice;
    int dialogs = 0, notices = 0;
    std::vector<std::wstring> others;

private:
    static std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
    std::wstring m_path;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Measures how long the user-interface thread takes to answer.
class UiProbe {
public:
    explicit UiProbe(HWND window) : m_window(window), m_thread([this] { Run(); }) {}
    ~UiProbe()
    {
        m_stop = true;
        m_thread.join();
    }
    double LongestMs() const { return m_longest; }

private:
    void Run()
    {
        while (!m_stop) {
            const auto start = Clock::now();
            DWORD_PTR result = 0;
            ::SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
            const double ms = Ms(Clock::now() - start);
            if (ms > m_longest)
                m_longest = ms;
            ::Sleep(10);
        }
    }
    HWND m_window;
    std::atomic<bool> m_stop{false};
    double m_longest = 0;
    std::thread m_thread;
};

SIZE_T PeakWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PeakWorkingSetSize;
}

class ScanTiming : public MainFrameTest {
protected:
    void Measure(std::size_t entries)
    {
        const Bytes bytes = RealisticFile(entries);
        TempFile file(bytes);
        const std::wstring path(file.Path().begin(), file.Path().end());
        const SIZE_T before = PeakWorkingSet();
        TimingPrompts prompts(path);
        double longest = 0;
        {
            UiProbe probe(m_frame->m_hWnd);
            Command(ID_CMD_OPEN);
            ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); }, 600000)) << "the scan never ended";
            longest = probe.LongestMs();
        }
        ASSERT_TRUE(prompts.OneScanNoticed());
        std::printf("scan of %zu entries (%zu bytes): OK to notice %.0f ms, rows %d, longest UI answer %.0f ms, "
                    "peak working set grew by %.1f MB (%.2fx the file)\n",
                    entries, bytes.size(), Ms(prompts.notice - prompts.dialogOk), m_frame->m_pGridCtrl->GetRowCount(),
                    longest, (PeakWorkingSet() - before) / 1048576.0,
                    static_cast<double>(PeakWorkingSet() - before) / static_cast<double>(bytes.size()));
    }
};

// The time of one synchronous send from another thread to the main window,
// while this thread waits for messages as it does during a scan.
double CrossThreadSendUs(HWND window, int sends)
{
    std::atomic<bool> done{false};
    double perSendUs = 0;
    std::thread sender([&] {
        const auto start = Clock::now();
        for (int i = 0; i < sends; ++i)
            ::SendMessageW(window, WM_NULL, 0, 0);
        perSendUs = Ms(Clock::now() - start) * 1000.0 / sends;
        done = true;
    });
    const DWORD begin = ::GetTickCount();
    while (!done && ::GetTickCount() - begin < 60000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    sender.join();
    return perSendUs;
}

class ScanFloor : public MainFrameTest {
protected:
    // From the Open dialog's OK to the closing notice, in ms; the longest
    // time the user-interface thread took to answer goes to longestMs. Fails
    // the test when the scan never ends or its notice never comes.
    ::testing::AssertionResult ScanMs(const Bytes& bytes, double& ms, double* longestMs = nullptr)
    {
        TempFile file(bytes);
        const std::wstring path(file.Path().begin(), file.Path().end());
        TimingPrompts prompts(path);
        UiProbe probe(m_frame->m_hWnd);
        Command(ID_CMD_OPEN);
        if (!PumpUntil([&] { return !m_frame->IsScanRunning(); }, 600000))
            return ::testing::AssertionFailure() << "the scan never ended";
        const ::testing::AssertionResult noticed = prompts.OneScanNoticed();
        if (!noticed)
            return noticed;
        if (longestMs)
            *longestMs = probe.LongestMs();
        ms = Ms(prompts.notice - prompts.dialogOk);
        return ::testing::AssertionSuccess();
    }
};

// The scan against the floor that its own messages set: one synchronous
// send per row, plus what a scan of one entry costs. In each round the
// 1-entry scan, the sends and the scan of 20,000 entries run one after the
// other in this process; the ratio quoted is the median of the rounds' own.
TEST_F(ScanFloor, TwentyThousandEntries)
{
    constexpr std::size_t kRows = 20000;
    constexpr int kRounds = 5;
    const Bytes big = RealisticFile(kRows);
    const Bytes one = RealisticFile(1);
    double ms = 0;
    ASSERT_TRUE(ScanMs(one, ms));  // warm-up
    ASSERT_TRUE(ScanMs(big, ms));
    std::vector<double> ratios, bigs, floors, sends, ones, longests;
    for (int round = 0; round < kRounds; ++round) {
        double oneMs = 0, bigMs = 0, longest = 0;
        ASSERT_TRUE(ScanMs(one, oneMs));
        const double sendUs = CrossThreadSendUs(m_frame->m_hWnd, static_cast<int>(kRows));
        ASSERT_GT(sendUs, 0.0) << "the sends did not end";
        ASSERT_TRUE(ScanMs(big, bigMs, &longest));
        const double floorMs = kRows * sendUs / 1000.0 + oneMs;
        std::printf("scan round %d: one cross-thread send %.1f us, 1-entry scan %.1f ms, floor %.0f ms, "
                    "%zu entries %.0f ms, ratio %.2f\n",
                    round + 1, sendUs, oneMs, floorMs, kRows, bigMs, bigMs / floorMs);
        ratios.push_back(bigMs / floorMs);
        bigs.push_back(bigMs);
        floors.push_back(floorMs);
        sends.push_back(sendUs);
        ones.push_back(oneMs);
        longests.push_back(longest);
    }
    std::printf("scan floor (medians of %d rounds): one cross-thread send %.1f us, 1-entry scan %.1f ms, "
                "floor for %zu rows %.0f ms\n",
                kRounds, Median(sends), Median(ones), kRows, Median(floors));
    std::printf("scan of %zu entries: OK to notice %.0f ms (%.0f us a row), longest UI answer %.0f ms, "
                "ratio to the floor %.2f (median of %d paired rounds, %.2f to %.2f)\n",
                kRows, Median(bigs), Median(bigs) * 1000.0 / kRows, *std::max_element(longests.begin(), longests.end()),
                Median(ratios), kRounds, *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

TEST_F(ScanTiming, Figures)
{
    Measure(2000);
    Measure(2000);
    Measure(100000);
}

TEST_F(ScanTiming, StopTakesEffect)
{
    const Bytes bytes = RealisticFile(20000);
    TempFile file(bytes);
    const std::wstring path(file.Path().begin(), file.Path().end());
    TimingPrompts prompts(path);
    Command(ID_CMD_OPEN);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pGridCtrl->GetRowCount() > 1000; })) << "no rows came";
    ASSERT_TRUE(m_frame->IsScanRunning()) << "the scan ended before the Stop";
    const auto stop = Clock::now();
    Command(ID_CMD_STOP);
    const int rowsAtStop = m_frame->m_pGridCtrl->GetRowCount();
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); })) << "the scan did not stop";
    std::printf("stop: %d rows when stopped, %d after; the worker ended %.0f ms after the confirmed Stop\n", rowsAtStop,
                m_frame->m_pGridCtrl->GetRowCount(), Ms(Clock::now() - stop));
}

}  // namespace

namespace {

TEST_F(MainFrameTest, CrossThreadHopCost)
{
    std::atomic<bool> done{false};
    double perHopUs = 0;
    std::thread worker([&] {
        const auto start = Clock::now();
        std::function<void()> nothing = [] {};
        for (int i = 0; i < 2000; ++i)
            ::SendMessageW(m_frame->m_hWnd, UWM_RUN_ON_UI_THREAD, 0, reinterpret_cast<LPARAM>(&nothing));
        perHopUs = Ms(Clock::now() - start) * 1000.0 / 2000;
        done = true;
    });
    const bool ended = PumpUntil([&] { return done.load(); });
    worker.join();
    ASSERT_TRUE(ended) << "the hops did not end";
    std::printf("one cross-thread hop to the main window: %.0f us\n", perHopUs);
}

}  // namespace

namespace {

TEST_F(MainFrameTest, GridRowCostOnTheUiThread)
{
    kit::GridCtrl* grid = m_frame->m_pGridCtrl;
    const auto start = Clock::now();
    for (int i = 0; i < 2000; ++i) {
        kit::GridRow* row = grid->CreateRow(grid->GetColumnCount());
        for (int k = 0; k < 8; ++k)
            row->GetItem(k)->SetValue(u"person00001@example.com", TRUE);
        grid->AddRow(row, TRUE);
    }
    std::printf("one grid row on the user-interface thread: %.0f us\n", Ms(Clock::now() - start) * 1000.0 / 2000);
}

}  // namespace

namespace {

TEST_F(MainFrameTest, ProgressPositionCost)
{
    m_frame->m_statusBar.m_progress.ShowWindow(SW_SHOW);
    m_frame->SendMessage(UWM_PROGRESS_RANGE, 0, 2000);
    auto start = Clock::now();
    for (int i = 1; i <= 2000; ++i)
        m_frame->SendMessage(UWM_PROGRESS_POS, i, 0);
    std::printf("one position message on the user-interface thread: %.0f us\n", Ms(Clock::now() - start) * 1000.0 / 2000);
    start = Clock::now();
    for (int i = 1; i <= 2000; ++i)
        m_frame->m_captionBar.SendMessage(WM_NULL, 0, 0);
    std::printf("one same-thread send: %.1f us\n", Ms(Clock::now() - start) * 1000.0 / 2000);
}

}  // namespace

