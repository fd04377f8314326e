// The reader against a single-pass in-memory parse of the same bytes, on
// realistic files of 2,000, 100,000 and 1,000,000 entries.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <memory>

#include "app/RunState.h"
#include "bench/InMemoryParse.h"
#include "nk2/NK2Reader.h"
#include "support/TempFile.h"

namespace {

struct Fixture {
    Bytes bytes;
    std::unique_ptr<TempFile> file;
};

Fixture& FileOf(std::size_t entries)
{
    static std::map<std::size_t, Fixture> cache;
    Fixture& f = cache[entries];
    if (!f.file) {
        f.bytes = RealisticFile(entries);
        f.file = std::make_unique<TempFile>(f.bytes);
    }
    return f;
}

void BM_ReaderScanAndGroup(benchmark::State& state)
{
    Fixture& f = FileOf(static_cast<std::size_t>(state.range(0)));
    CRunState::Current().SetBusy(1);
    double peakRatio = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        CNK2Reader reader;
        reader.Open(f.file->Path());
        reader.ReadHeader();
        reader.ScanEntries();
        reader.GroupRows();
        benchmark::DoNotOptimize(reader.m_rows.size());
        peakRatio = static_cast<double>(mallinfo2().uordblks - before) / static_cast<double>(f.bytes.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
    state.counters["heap_per_file_byte"] = peakRatio;
}

void BM_InMemorySinglePass(benchmark::State& state)
{
    Fixture& f = FileOf(static_cast<std::size_t>(state.range(0)));
    std::vector<std::uint8_t> arena;
    for (auto _ : state) {
        const InMemoryResult r = ParseInMemory(f.bytes.data(), f.bytes.size(), arena);
        benchmark::DoNotOptimize(r.props);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

}  // namespace

BENCHMARK(BM_ReaderScanAndGroup)->Arg(2000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InMemorySinglePass)->Arg(2000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
