// Times the result grid under Wine: rows added from a worker thread as the
// scan adds them, a header click, one typed filter character, a repaint.
//   grid_timing ROWS
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "GridTestSupport.h"
#include "results/BrisoltGridCtrl.h"

namespace {

double Now() {
    LARGE_INTEGER f, t;
    ::QueryPerformanceFrequency(&f);
    ::QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 2000;
    gridtest::Host host;
    if (!host.Create(1260, 760, L"Grid timing")) return 1;
    RECT client;
    host.GetClientRect(&client);
    CBrisoltGridCtrl grid;
    if (!grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1)) return 2;
    const auto texts = gridtest::CacheRows(rows);
    gridtest::Pump();
    const auto repaint = [&grid] {
        const int repaints = 20;
        const double t = Now();
        for (int i = 0; i < repaints; ++i) grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return (Now() - t) * 1e3 / repaints;
    };
    std::printf("full repaint of the empty grid: %.2f ms\n", repaint());

    // As the scan worker does it: one row at a time from its thread, each
    // asking for a layout pass, which repaints; against the same rows with no
    // layout pass and no repaint, the cost of handing rows over alone. The
    // two take turns after a warm-up round of each, each round into an
    // emptied grid past the time in which it counts rows as streaming in;
    // the medians and the median of the rounds' ratios are printed.
    const auto addRows = [&](bool layout) {
        grid.RemoveAll();
        grid.AdjustLayout();
        gridtest::Pump(300);
        std::atomic<bool> done{false};
        const double start = Now();
        std::thread worker([&] {
            for (const auto& t : texts) {
                kit::GridRow* row = grid.CreateRow(grid.GetColumnCount());
                for (int k = 0; k < 8; ++k) row->GetItem(k)->SetValue(t[k], TRUE);
                grid.AddRow(row, layout ? TRUE : FALSE);
            }
            if (layout) grid.GetRowCount(FALSE);
            done = true;
        });
        while (!done) gridtest::Pump(1);
        worker.join();
        if (layout) gridtest::PumpUntilPlaced(grid);
        return (Now() - start) * 1e6 / rows;
    };
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    addRows(true);
    addRows(false);
    std::vector<double> withLayout, without, ratios;
    for (int round = 0; round < 5; ++round) {
        const bool layoutFirst = round % 2 == 0;
        const double first = addRows(layoutFirst);
        const double second = addRows(!layoutFirst);
        withLayout.push_back(layoutFirst ? first : second);
        without.push_back(layoutFirst ? second : first);
        ratios.push_back(withLayout.back() / without.back());
    }
    std::printf("rows %d added from a worker (median of 5 alternating rounds after a warm-up of each): "
                "%.1f us a row as the scan does it, %.1f us a row without layout or repaint, ratio %.2f\n",
                rows, median(withLayout), median(without), median(ratios));
    // The last round added the rows without layout: place them.
    grid.AdjustLayout();
    // Past the time in which the grid counts rows as streaming in.
    gridtest::Pump(300);

    double t = Now();
    gridtest::LeftClick(grid, gridtest::HeaderPoint(grid, 1));
    grid.UpdateWindow();
    std::printf("header click (sort by Display Name) and repaint: %.1f ms\n", (Now() - t) * 1e3);

    t = Now();
    gridtest::LeftClick(grid, gridtest::HeaderPoint(grid, 1));
    grid.UpdateWindow();
    std::printf("second click (reversed) and repaint: %.1f ms\n", (Now() - t) * 1e3);

    HWND box = grid.GetFilterBox(1);
    ::SetFocus(box);
    t = Now();
    gridtest::Type(box, L"a");
    grid.UpdateWindow();
    std::printf("first filter character and repaint: %.1f ms (%d rows shown)\n", (Now() - t) * 1e3,
                grid.GetModel().GetShownCount());
    t = Now();
    gridtest::Type(box, L"n");
    grid.UpdateWindow();
    std::printf("second filter character and repaint: %.1f ms (%d rows shown)\n", (Now() - t) * 1e3,
                grid.GetModel().GetShownCount());

    std::printf("full repaint of %d rows in view: %.2f ms\n", grid.GetLayout().RowsTouched(), repaint());
    return 0;
}
