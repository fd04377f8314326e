// Rows reach the result grid, and the screen, as a scan delivers them,
// wherever the tick count stands: past 2^31 after 24.9 days of uptime,
// wrapping to 0 after 49.7 days, or moved on by weeks while the window sat
// idle. The grid reads a clock that the test sets; the windows are real.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "GridTestSupport.h"
#include "kit/look/VisualManager.h"
#include "results/BrisoltGridCtrl.h"

namespace {

// The real tick count moved on by an offset: the grid's clock in these tests.
std::atomic<DWORD> g_offset{0};
DWORD MovedClock() { return ::GetTickCount() + g_offset.load(); }
void SetClockTo(DWORD ticks) { g_offset = ticks - ::GetTickCount(); }

// While rows stream in the grid lays out and repaints at most every 100 ms.
constexpr DWORD kGap = 100;
// What the message loop adds to a wait: a timer's lateness, the pump's own
// wait, a pass's cost (10 to 70 ms measured here). The fault this catches is
// a wait of days.
constexpr DWORD kLoopSlack = 150;
constexpr DWORD kDays25 = 25u * 24 * 3600 * 1000;

struct Arrival {
    DWORD added = 0;
    DWORD placed = 0;  // among the rows shown, by a layout pass
    DWORD drawn = 0;   // its line on the screen
    bool isPlaced = false;
    bool isDrawn = false;
};

struct ScanResult {
    int neverPlaced = 0;
    int neverDrawn = 0;
    DWORD worstPlacing = 0;  // clock ms from AddRow to the row shown
    DWORD worstDrawing = 0;  // clock ms from the row shown to its line on the screen
    int worstRow = -1;
};

class GridClock : public ::testing::TestWithParam<DWORD> {
protected:
    void SetUp() override {
        SetClockTo(GetParam());
        grid.SetClock(&MovedClock);
        ASSERT_TRUE(host.Create(1000, 700, L"Grid clock"));
        RECT client;
        host.GetClientRect(&client);
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1));
        gridtest::Pump();
    }

    // The row's bottom line across the row header: drawn only for a row.
    bool LineDrawn(HDC dc, int position) const {
        const kit::GridRect r = grid.GetLayout().RowRect(position);
        return ::GetPixel(dc, grid.GetRowHeaderWidth() / 2, r.bottom - 1) ==
               kit::VisualManager::Instance().GetColour(kit::Colour::kGridLine);
    }

    // A worker adds `count` rows 10 ms apart, as a scan of a slow file does,
    // while this thread runs the grid's messages and notes when each row is
    // shown and drawn. The rows fit in the view: the last one's paint counts.
    ScanResult Scan(int count) {
        const auto rows = gridtest::CacheRows(count, 5);
        std::vector<Arrival> arrivals(static_cast<std::size_t>(count));
        std::atomic<int> added{0};
        std::thread worker([&] {
            for (int i = 0; i < count; ++i) {
                kit::GridRow* row = grid.CreateRow(grid.GetColumnCount());
                for (int k = 0; k < 8; ++k) row->GetItem(k)->SetValue(rows[i][k], TRUE);
                arrivals[i].added = MovedClock();
                added = i + 1;
                grid.AddRow(row, TRUE);
                grid.Invalidate(TRUE);  // a repaint asked for at every row, as a scan may
                ::Sleep(10);
            }
        });
        int placed = 0;
        int drawn = 0;
        DWORD lastRowAt = 0;
        bool allAdded = false;
        for (;;) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            const DWORD now = MovedClock();
            const int shown = grid.GetModel().GetShownCount();
            for (; placed < shown && placed < added.load(); ++placed) {
                arrivals[placed].placed = now;
                arrivals[placed].isPlaced = true;
            }
            HDC dc = ::GetDC(grid);
            for (; drawn < placed && LineDrawn(dc, drawn); ++drawn) {
                arrivals[drawn].drawn = now;
                arrivals[drawn].isDrawn = true;
            }
            ::ReleaseDC(grid, dc);
            if (!allAdded && added.load() == count) {
                allAdded = true;
                lastRowAt = ::GetTickCount();
            }
            if (allAdded && placed == count && drawn == count) break;
            // Days late is a fault; give up on it after a few seconds.
            if (allAdded && ::GetTickCount() - lastRowAt > 5000) break;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
        }
        worker.join();
        ScanResult result;
        for (int i = 0; i < count; ++i) {
            const Arrival& a = arrivals[i];
            if (!a.isPlaced) {
                ++result.neverPlaced;
                continue;
            }
            // Differences of readings: right across the wrap to 0.
            if (a.placed - a.added > result.worstPlacing) {
                result.worstPlacing = a.placed - a.added;
                result.worstRow = i;
            }
            if (!a.isDrawn) {
                ++result.neverDrawn;
                continue;
            }
            result.worstDrawing = std::max(result.worstDrawing, a.drawn - a.placed);
        }
        return result;
    }

    void ExpectEveryRowWithinAGap(const ScanResult& r, const char* what) {
        EXPECT_EQ(r.neverPlaced, 0) << what << ": rows never shown";
        EXPECT_LE(r.worstPlacing, kGap + kLoopSlack) << what << ": row " << r.worstRow << " waited to be shown";
        EXPECT_EQ(r.neverDrawn, 0) << what << ": rows never drawn";
        EXPECT_LE(r.worstDrawing, kGap + kLoopSlack) << what << ": a shown row waited to be drawn";
    }

    gridtest::Host host;
    CBrisoltGridCtrl grid;
};

TEST_P(GridClock, EveryRowReachesTheGridWithinOneGap) {
    ASSERT_GE(grid.GetLayout().RowsPerPage(), 30);
    ExpectEveryRowWithinAGap(Scan(30), "first scan");
    // The window then sits idle for 25 days; Open empties the grid and a
    // new scan fills it.
    g_offset += kDays25;
    grid.RemoveAll();
    grid.UpdateWindow();
    ASSERT_EQ(grid.GetModel().GetShownCount(), 0);
    ExpectEveryRowWithinAGap(Scan(20), "scan after 25 idle days");
}

// The tick count at the start: a fresh boot, either side of 2^31 (24.9 days
// up), 5 s past it, and 50 ms before the wrap to 0, which comes mid-scan.
const DWORD kStarts[] = {0u, 0x7FFFFFFFu, 0x80000000u, 0x80000000u + 5000u, 0xFFFFFFFFu - 49u};
const char* const kStartNames[] = {"Boot", "Below2Pow31", "At2Pow31", "Past2Pow31By5s", "WrapsMidScan"};

std::string StartName(const ::testing::TestParamInfo<DWORD>& info) { return kStartNames[info.index]; }

INSTANTIATE_TEST_SUITE_P(StartTicks, GridClock, ::testing::ValuesIn(kStarts), StartName);

}  // namespace
