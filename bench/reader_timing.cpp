// Times one scan and grouping of a realistic file by the reader, in a fresh
// process, so that the reader takes fresh memory from the system as a first
// scan in the program does; builds natively and for Windows, and
// scripts/bench runs it several times on both and quotes the median, so that
// both are measured the same way.
//   reader_timing ENTRIES
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/RunState.h"
#include "nk2/NK2Reader.h"
#include "support/TempFile.h"

int main(int argc, char** argv)
{
    const std::size_t entries = argc > 1 ? static_cast<std::size_t>(std::atol(argv[1])) : 2000;
    TempFile file(RealisticFile(entries));
    CRunState::Current().SetBusy(1);
    typedef std::chrono::steady_clock Clock;
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    const Clock::time_point start = Clock::now();
    CNK2Reader reader;
    reader.Open(file.Path());
    reader.ReadHeader();
    reader.ScanEntries();
    const Clock::time_point scanned = Clock::now();
    reader.GroupRows();
    const Clock::time_point grouped = Clock::now();
    std::printf("reader_timing: %zu entries, %zu rows, one scan in a fresh process: scan %.2f ms, grouping %.2f ms, "
                "both %.2f ms\n",
                entries, reader.m_rows.size(), ms(start, scanned), ms(scanned, grouped), ms(start, grouped));
    return reader.m_rows.empty() ? 1 : 0;
}
