#include "kit/grid/GridSort.h"

#include <algorithm>
#include <string_view>

#include "kit/grid/CaseFold.h"
#include "kit/grid/GridRowStore.h"

namespace kit {
namespace {

// Comparing texts row against row chases pointers at every comparison;
// sorting packed keys of seven folded units instead keeps a million rows
// well under a second. Rows whose seven units tie and go on are sorted
// again by their next seven units, as a most-significant-digit radix sort
// would.
constexpr std::size_t kKeyUnits = 7;
constexpr std::uint64_t kLonger = kKeyUnits + 1;

// high holds units 0 to 3, low units 4 to 6 and, in its last 16 bits, the
// units left from the key's start (at most kLonger), so that a shorter
// text sorts before a longer one that starts with it.
struct SortKey {
    std::uint64_t high;
    std::uint64_t low;
    const char16_t* text;
    std::uint32_t length;
    std::uint32_t row;

    bool IsLonger() const { return (low & 0xFFFF) == kLonger; }
};

inline void FillKey(SortKey& key, std::size_t depth, const char16_t* fold) {
    const std::size_t left = key.length > depth ? key.length - depth : 0;
    const std::size_t take = std::min(left, kKeyUnits);
    std::uint64_t packed[2] = {0, std::min<std::uint64_t>(left, kLonger)};
    const char16_t* units = key.text + depth;
    for (std::size_t i = 0; i < take; ++i) {
        packed[i / 4] |= static_cast<std::uint64_t>(fold[units[i]]) << (48 - 16 * (i % 4));
    }
    key.high = packed[0];
    key.low = packed[1];
}

inline void Prefetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

struct KeyBefore {
    bool ascending;
    bool operator()(const SortKey& a, const SortKey& b) const {
        if (a.high != b.high) return (a.high < b.high) == ascending;
        if (a.low != b.low) return (a.low < b.low) == ascending;
        return a.row < b.row;
    }
};

int CompareFolded(std::u16string_view a, std::u16string_view b) {
    const char16_t* fold = FoldCaseTable();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t fa = fold[a[i]];
        const char16_t fb = fold[b[i]];
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool GridRowBefore(const GridRowStore& store, int column, bool ascending, std::uint32_t a, std::uint32_t b) {
    const int c = CompareFolded(store.Get(a, column), store.Get(b, column));
    if (c != 0) return ascending ? c < 0 : c > 0;
    return a < b;
}

void SortGridRows(std::vector<std::uint32_t>& rows, const GridRowStore& store, int column, bool ascending) {
    const char16_t* fold = FoldCaseTable();
    std::vector<SortKey> keys(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::u16string_view text = store.Get(rows[i], column);
        keys[i].text = text.data();
        keys[i].length = static_cast<std::uint32_t>(text.size());
        keys[i].row = rows[i];
    }

    struct Range {
        std::size_t begin, end, depth;
    };
    // An explicit stack: texts of 100,000 equal units would recurse too deep.
    std::vector<Range> work{{0, keys.size(), 0}};
    constexpr std::size_t kAhead = 8;
    while (!work.empty()) {
        const Range range = work.back();
        work.pop_back();
        // Below the first level the rows come in sorted order, scattered in
        // memory: fetching a few ahead overlaps the cache misses.
        for (std::size_t i = range.begin; i < range.end; ++i) {
            if (i + kAhead < range.end) Prefetch(keys[i + kAhead].text + range.depth);
            FillKey(keys[i], range.depth, fold);
        }
        const KeyBefore before{ascending};
        std::sort(keys.begin() + range.begin, keys.begin() + range.end, before);
        for (std::size_t i = range.begin; i < range.end;) {
            std::size_t j = i + 1;
            if (keys[i].IsLonger()) {
                while (j < range.end && keys[j].high == keys[i].high && keys[j].low == keys[i].low) {
                    ++j;
                }
                if (j - i > 1) work.push_back({i, j, range.depth + kKeyUnits});
            }
            i = j;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keys[i].row;
}

void MergeGridRows(std::vector<std::uint32_t>& list, const std::vector<std::uint32_t>& added,
                   const GridRowStore& store, int column, bool ascending) {
    if (added.empty()) return;
    const auto before = [&](std::uint32_t a, std::uint32_t b) { return GridRowBefore(store, column, ascending, a, b); };
    // The added rows are sorted, so each one's place lies after the last
    // one's: gallop from there, then search the span found. A few rows
    // cost a few comparisons each, however long the list.
    std::vector<std::uint32_t> merged;
    merged.reserve(list.size() + added.size());
    auto from = list.begin();
    for (std::uint32_t row : added) {
        std::size_t step = 1;
        auto low = from;
        auto high = from;
        while (high != list.end() && !before(row, *high)) {
            low = high + 1;
            const std::size_t left = static_cast<std::size_t>(list.end() - high);
            high += std::min(step, left);
            step *= 2;
        }
        const auto at = std::upper_bound(low, high, row, before);
        merged.insert(merged.end(), from, at);
        merged.push_back(row);
        from = at;
    }
    merged.insert(merged.end(), from, list.end());
    list.swap(merged);
}

}  // namespace kit
