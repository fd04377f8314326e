// The grid's model at a million rows of eight short texts: adding rows one
// at a time, the layout passes, sorting by a header click, re-filtering
// after one typed character, and what a row costs beyond its texts.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "kit/grid/GridModel.h"

namespace {

constexpr int kColumns = 8;

// Texts shaped like a cache's: names, lower-case addresses, a few address
// types, often-empty columns and entry ids that share a long prefix.
struct RowTexts {
    std::u16string cells[kColumns];
};

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

const std::vector<RowTexts>& Rows(std::size_t count) {
    static std::vector<RowTexts> rows;
    if (rows.size() >= count) return rows;
    static const char* const first[] = {"anna", "bob", "carla", "dmitri", "eve", "frank", "grete", "hugo",
                                        "ines", "jon", "kasia", "lars", "mona", "nils", "olga", "pavel"};
    static const char* const last[] = {"smith", "jones", "muller", "novak", "rossi", "berg", "kim", "lopez",
                                       "ivanova", "weber", "dubois", "silva", "haas", "moreau", "khan", "sato"};
    static const char* const domains[] = {"example.com", "mail.test", "corp.example", "post.test"};
    std::mt19937 rng(42);
    rows.reserve(count);
    while (rows.size() < count) {
        const std::string f = first[rng() % 16], l = last[rng() % 16], n = std::to_string(rng() % 1000);
        const std::string address = f + "." + l + n + "@" + domains[rng() % 4];
        RowTexts r;
        r.cells[0] = Ascii(address);
        r.cells[1] = Ascii(f + " " + l + " " + n);
        r.cells[1][0] = static_cast<char16_t>(r.cells[1][0] - 32);
        r.cells[2] = rng() % 8 ? u"SMTP" : u"EX";
        r.cells[3] = Ascii(address);
        r.cells[4] = rng() % 4 ? u"" : Ascii(address);
        r.cells[5] = rng() % 3 ? u"" : Ascii(f);
        char id[16];
        std::snprintf(id, sizeof id, "%08X", static_cast<unsigned>(rng()));
        r.cells[6] = Ascii(std::string("00000000812B") + id);
        r.cells[7] = Ascii(f + " " + l);
        rows.push_back(std::move(r));
    }
    return rows;
}

void MakeColumns(kit::GridModel& model) {
    for (int c = 0; c < kColumns; ++c) model.InsertColumn(c, u"Column", 200);
}

void Fill(kit::GridModel& model, std::size_t count) {
    const auto& rows = Rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string_view views[kColumns];
        for (int c = 0; c < kColumns; ++c) views[c] = rows[i].cells[c];
        model.AddRow(views, kColumns);
    }
}

std::size_t TextBytes(std::size_t count) {
    const auto& rows = Rows(count);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        for (const auto& cell : rows[i].cells) bytes += cell.size() * sizeof(char16_t);
    }
    return bytes;
}

// Rows added one by one, then the one layout pass that places them. The
// heap is read before and after with the timing paused, and the texts'
// bytes are counted once, outside the loop.
void BM_AddRows(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Rows(count);
    const double textBytes = static_cast<double>(TextBytes(count));
    double heapOverhead = 0, modelOverhead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        auto model = std::make_unique<kit::GridModel>();
        MakeColumns(*model);
        Fill(*model, count);
        model->Update();
        state.PauseTiming();
        const std::size_t heap = mallinfo2().uordblks - before;
        heapOverhead = (static_cast<double>(heap) - textBytes) / count;
        modelOverhead = (static_cast<double>(model->GetMemoryUsage()) - model->GetTextBytes()) / count;
        model.reset();
        state.ResumeTiming();
    }
    state.counters["ns_per_row"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["heap_overhead_B_per_row"] = heapOverhead;
    state.counters["model_overhead_B_per_row"] = modelOverhead;
    state.counters["text_B_per_row"] = textBytes / count;
}
BENCHMARK(BM_AddRows)->Arg(2000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Rows that arrive while a sort is in force, a layout pass every `batch` rows.
void BM_AddRowsUnderSort(benchmark::State& state) {
    const std::size_t count = 1000000;
    const auto batch = static_cast<std::size_t>(state.range(0));
    const auto& rows = Rows(count);
    for (auto _ : state) {
        kit::GridModel model;
        MakeColumns(model);
        model.Sort(1, true);
        for (std::size_t i = 0; i < count; ++i) {
            std::u16string_view views[kColumns];
            for (int c = 0; c < kColumns; ++c) views[c] = rows[i].cells[c];
            model.AddRow(views, kColumns);
            if ((i + 1) % batch == 0) model.Update();
        }
        model.Update();
        state.PauseTiming();
        model.RemoveAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddRowsUnderSort)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

kit::GridModel& Full() {
    static kit::GridModel model;
    if (model.GetRowCount() == 0) {
        MakeColumns(model);
        Fill(model, 1000000);
        model.Update();
    }
    return model;
}

// One header click on a million rows: 0 addresses, 1 names, 2 two values
// only, 6 ids with a shared prefix; the second click reverses.
void BM_SortClick(benchmark::State& state) {
    kit::GridModel& model = Full();
    model.ClearFilters();
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) model.ClickSortColumn(column);
    model.ClearSort();
}
BENCHMARK(BM_SortClick)->Arg(0)->Arg(1)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

// One character typed into a filter box on a million sorted rows: the first
// character filters every row, the next one only the rows still shown;
// deleting a character filters every row again.
void BM_FilterTyped(benchmark::State& state) {
    kit::GridModel& model = Full();
    model.Sort(1, true);
    const int step = static_cast<int>(state.range(0));
    std::size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model.SetFilterText(1, step == 0 ? u"" : u"an");
        state.ResumeTiming();
        model.SetFilterText(1, step == 0 ? u"a" : step == 1 ? u"ann" : u"a");
        shown = static_cast<std::size_t>(model.GetShownCount());
    }
    state.counters["rows_shown"] = static_cast<double>(shown);
    model.ClearFilters();
    model.ClearSort();
}
BENCHMARK(BM_FilterTyped)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
