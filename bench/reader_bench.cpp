// The reader's scan and grouping against a single pass that makes the same
// records and rows (bench/SinglePass.h) over the same realistic file (2,000
// and 100,000 entries): scan and grouping timed apart, reader and floor in
// turn in each iteration, each in fresh memory; the ratios are the medians of
// the iterations' own ratios. The reader's teardown is timed on its own; the
// heap after the grouping is counted with the allocator's mmapped blocks.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <map>
#include <vector>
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

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figures {
    double scanRatio = 0, groupRatio = 0, totalRatio = 0;
    double heapPerFileByte = 0;
};
std::map<std::size_t, Figures> g_figures;
bool g_failed = false;

void BM_ReaderScanAndGroup(benchmark::State& state)
{
    const std::size_t entries = static_cast<std::size_t>(state.range(0));
    Fixture& f = FileOf(entries);
    const std::string path = fw::Utf16ToUtf8(f.file->Path());
    CRunState::Current().SetBusy(1);
    std::vector<double> readerScan, readerGroup, teardown, floorScan, floorGroup;
    std::vector<double> scanRatio, groupRatio, totalRatio;
    double heap = 0;
    std::size_t rows = 0, floorRows = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        // Reader and floor take turns at going first.
        floorFirst = !floorFirst;
        double fs = 0, fg = 0, rs = 0, rg = 0;
        const auto runFloor = [&] {
            FreshMemory();
            // The opening is timed, as the reader's is.
            const Clock::time_point start = Clock::now();
            SinglePass pass(path);
            pass.Scan();
            const Clock::time_point scanned = Clock::now();
            pass.Group();
            const Clock::time_point grouped = Clock::now();
            benchmark::DoNotOptimize(pass.Props());
            floorRows = pass.Rows();
            fs = Seconds(start, scanned);
            fg = Seconds(scanned, grouped);
        };
        const auto runReader = [&] {
            FreshMemory();
            const std::size_t before = HeapInUse();
            const Clock::time_point start = Clock::now();
            auto* r = new CNK2Reader;
            r->Open(f.file->Path());
            r->ReadHeader();
            r->ScanEntries();
            const Clock::time_point scanned = Clock::now();
            r->GroupRows();
            const Clock::time_point grouped = Clock::now();
            heap = static_cast<double>(HeapInUse() - before) / static_cast<double>(f.size);
            rows = r->m_rows.size();
            const Clock::time_point dying = Clock::now();
            delete r;
            const Clock::time_point gone = Clock::now();
            rs = Seconds(start, scanned);
            rg = Seconds(scanned, grouped);
            teardown.push_back(Seconds(dying, gone));
        };
        if (floorFirst) {
            runFloor();
            runReader();
        } else {
            runReader();
            runFloor();
        }
        state.SetIterationTime(rs + rg);
        readerScan.push_back(rs);
        readerGroup.push_back(rg);
        floorScan.push_back(fs);
        floorGroup.push_back(fg);
        scanRatio.push_back(rs / fs);
        groupRatio.push_back(rg / fg);
        totalRatio.push_back((rs + rg) / (fs + fg));
    }
    if (rows != floorRows) {
        state.SkipWithError("the floor made another number of rows than the reader");
        g_failed = true;
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.size));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["scan_ms"] = Median(readerScan) * 1e3;
    state.counters["group_ms"] = Median(readerGroup) * 1e3;
    state.counters["floor_scan_ms"] = Median(floorScan) * 1e3;
    state.counters["floor_group_ms"] = Median(floorGroup) * 1e3;
    state.counters["scan_x"] = Median(scanRatio);
    state.counters["group_x"] = Median(groupRatio);
    state.counters["total_x"] = Median(totalRatio);
    state.counters["teardown_ms"] = Median(teardown) * 1e3;
    state.counters["heap_per_file"] = heap;
    g_figures[entries] = Figures{Median(scanRatio), Median(groupRatio), Median(totalRatio), heap};
}

}  // namespace

BENCHMARK(BM_ReaderScanAndGroup)->Arg(2000)->Arg(100000)->MinTime(4.0)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failed)
        return 1;
    for (const std::size_t entries : {std::size_t(2000), std::size_t(100000)}) {
        const auto it = g_figures.find(entries);
        if (it == g_figures.end())
            continue;
        std::printf("reader against the same work, %zu entries (median of paired ratios): scan %.2fx, grouping %.2fx, "
                    "both %.2fx; heap after the grouping / file size %.2f\n",
                    entries, it->second.scanRatio, it->second.groupRatio, it->second.totalRatio,
                    it->second.heapPerFileByte);
    }
    return 0;
}
