// Times the result grid under Wine: rows added from a worker thread as the
// scan adds them, a header click, one typed filter character, a repaint.
//   grid_timing ROWS
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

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
    // asking for a layout pass, which repaints.
    bool done = false;
    const double start = Now();
    std::thread worker([&] {
        for (const auto& t : texts) {
            kit::GridRow* row = grid.CreateRow(grid.GetColumnCount());
            for (int k = 0; k < 8; ++k) row->GetItem(k)->SetValue(t[k], TRUE);
            grid.AddRow(row, TRUE);
        }
        grid.GetRowCount(FALSE);
        done = true;
    });
    while (!done) gridtest::Pump(1);
    worker.join();
    gridtest::PumpUntilPlaced(grid);
    const double added = Now() - start;
    std::printf("rows %d: added from a worker in %.3f s, %.1f us a row\n", rows, added, added * 1e6 / rows);

    // The same rows again with no layout pass and no repaint: the cost of
    // handing rows over alone.
    grid.RemoveAll();
    gridtest::Pump();
    done = false;
    const double bare = Now();
    std::thread quiet([&] {
        for (const auto& t : texts) {
            kit::GridRow* row = grid.CreateRow(grid.GetColumnCount());
            for (int k = 0; k < 8; ++k) row->GetItem(k)->SetValue(t[k], TRUE);
            grid.AddRow(row, FALSE);
        }
        done = true;
    });
    while (!done) gridtest::Pump(1);
    quiet.join();
    const double hops = Now() - bare;
    std::printf("the same without layout or repaint: %.1f us a row\n", hops * 1e6 / rows);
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
