// Times the reader's scan and grouping of a realistic file; builds for
// Windows too, so that the figure can be taken under Wine.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/RunState.h"
#include "nk2/NK2Reader.h"
#include "support/TempFile.h"

int main(int argc, char** argv)
{
    const std::size_t entries = argc > 1 ? static_cast<std::size_t>(std::atol(argv[1])) : 2000;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 10;
    TempFile file(RealisticFile(entries));
    CRunState::Current().SetBusy(1);
    double best = 1e9;
    std::size_t rows = 0;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        CNK2Reader reader;
        reader.Open(file.Path());
        reader.ReadHeader();
        reader.ScanEntries();
        reader.GroupRows();
        rows = reader.m_rows.size();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms < best)
            best = ms;
    }
    std::printf("reader_timing: %zu entries, %zu rows, best of %d: %.2f ms\n", entries, rows, repeats, best);
    return 0;
}
