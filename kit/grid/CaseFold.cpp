/*
 * Folds UTF-16 code units to lower case through a single table of 65,536 entries, built from runs
 * of letters, and looks for folded needles inside texts. Every public call goes through FoldTable,
 * so whichever call comes first builds the table.
 */
#include "kit/grid/CaseFold.h"

#include <array>

namespace kit {
namespace {

// A run covers the units from first to last in steps of stride, and maps each of them to itself
// plus delta.
struct FoldRun {
    char16_t first;
    char16_t last;
    int delta;
    int stride;
};

constexpr FoldRun kFoldRuns[] = {
#include "kit/grid/CaseFoldTable.inc"
};

// One lookup per unit keeps filtering a million rows cheap; the table is
// built once from the runs, on first use (thread-safe static).
const std::array<char16_t, 0x10000>& FoldTable() {
    // Every unit starts mapped to itself and the runs then overwrite their members, so a unit that
    // lies in no run folds to itself.
    static const std::array<char16_t, 0x10000> table = [] {
        std::array<char16_t, 0x10000> t{};
        for (unsigned u = 0; u < 0x10000; ++u) t[u] = static_cast<char16_t>(u);
        for (const FoldRun& run : kFoldRuns) {
            for (unsigned u = run.first; u <= run.last; u += run.stride) {
                t[u] = static_cast<char16_t>(static_cast<int>(u) + run.delta);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

char16_t FoldCase(char16_t unit) { return FoldTable()[unit]; }

const char16_t* FoldCaseTable() { return FoldTable().data(); }

std::u16string FoldCase(std::u16string_view text) {
    const auto& table = FoldTable();
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = table[text[i]];
    return out;
}

bool ContainsFolded(std::u16string_view text, std::u16string_view foldedNeedle) {
    const std::size_t n = foldedNeedle.size();
    if (n == 0) return true;
    if (text.size() < n) return false;
    const auto& table = FoldTable();
    const char16_t first = foldedNeedle[0];
    const std::size_t lastStart = text.size() - n;
    // Each possible start is tried and the text is folded as it is read; the needle is compared as
    // given, so it must already be folded.
    for (std::size_t i = 0; i <= lastStart; ++i) {
        if (table[text[i]] != first) continue;
        std::size_t k = 1;
        while (k < n && table[text[i + k]] == foldedNeedle[k]) ++k;
        if (k == n) return true;
    }
    return false;
}

}  // namespace kit
