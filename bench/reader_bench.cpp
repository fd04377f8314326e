// The reader's scan and grouping against the fair single pass over the same
// realistic file (2,000 and 100,000 entries), both in fresh memory in the same
// run; the reader's teardown timed on its own; the heap after the scan counted
// with the allocator's mmapped blocks. Ends with the three ratios.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "app/RunState.h"
#include "bench/SinglePass.h"
#include "fw/Utf.h"
#include "nk2/NK2Reader.h"
#include "support/TempFile.h"

namespace {

typedef std::chrono::steady_clock Clock;

struct Fixture {
    std::size_t size = 0;
    std::unique_ptr<TempFile> file;
};

Fixture& FileOf(std::size_t entries)
{
    static std::map<std::size_t, Fixture> cache;
    Fixture& f = cache[entries];
    if (!f.file) {
        const Bytes bytes = RealisticFile(entries);
        f.size = bytes.size();
        f.file = std::make_unique<TempFile>(bytes);
    }
    return f;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // small blocks and mmapped ones
}

// Hands freed memory back to the system, so that the next pass starts in
// fresh pages as a new scan does.
void FreshMemory() { malloc_trim(0); }

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

struct Figures {
    double readerSeconds = 0;
    double singlePassSeconds = 0;
    double heapPerFileByte = 0;
};
std::map<std::size_t, Figures> g_figures;

void BM_ReaderScanAndGroup(benchmark::State& state)
{
    const std::size_t entries = static_cast<std::size_t>(state.range(0));
    Fixture& f = FileOf(entries);
    const std::string path = fw::Utf16ToUtf8(f.file->Path());
    CRunState::Current().SetBusy(1);
    double reader = 0, single = 0, teardown = 0, heap = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        FreshMemory();
        const std::size_t before = HeapInUse();
        const Clock::time_point start = Clock::now();
        auto* r = new CNK2Reader;
        r->Open(f.file->Path());
        r->ReadHeader();
        r->ScanEntries();
        r->GroupRows();
        const Clock::time_point scanned = Clock::now();
        heap = static_cast<double>(HeapInUse() - before) / static_cast<double>(f.size);
        rows = r->m_rows.size();
        delete r;
        const Clock::time_point gone = Clock::now();

        FreshMemory();
        const Clock::time_point passStart = Clock::now();
        const SinglePassResult pass = SinglePass(path);
        const Clock::time_point passEnd = Clock::now();
        benchmark::DoNotOptimize(pass.props);

        state.SetIterationTime(Seconds(start, scanned));
        reader += Seconds(start, scanned);
        teardown += Seconds(scanned, gone);
        single += Seconds(passStart, passEnd);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.size));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["teardown_ms"] = teardown / n * 1e3;
    state.counters["single_pass_ms"] = single / n * 1e3;
    state.counters["vs_single_pass"] = reader / single;
    state.counters["heap_per_file"] = heap;
    g_figures[entries] = Figures{reader / n, single / n, heap};
}

}  // namespace

BENCHMARK(BM_ReaderScanAndGroup)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto large = g_figures.find(100000);
    if (large != g_figures.end())
        std::printf("reader scan+group vs single pass, 100,000 entries: %.2fx\n",
                    large->second.readerSeconds / large->second.singlePassSeconds);
    for (const std::size_t entries : {std::size_t(2000), std::size_t(100000)}) {
        const auto it = g_figures.find(entries);
        if (it != g_figures.end())
            std::printf("heap after the scan / file size, %zu entries: %.2f\n", entries, it->second.heapPerFileByte);
    }
    return 0;
}
