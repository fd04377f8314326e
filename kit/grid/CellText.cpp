/*
 * Turns stored cell text into one display line, one unit at a time, and stops once maxUnits units
 * have been produced.
 */
#include "kit/grid/CellText.h"

#include <algorithm>

namespace kit {
namespace {

constexpr char16_t kLineBreakMark = u'\u00B6';  // in every font, unlike the control pictures
constexpr char16_t kControlMark = u'\u00B7';

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

}  // namespace

std::u16string CellDisplayText(std::u16string_view stored, std::size_t maxUnits) {
    std::u16string out;
    out.reserve(std::min(stored.size(), maxUnits));
    for (std::size_t i = 0; i < stored.size() && out.size() < maxUnits; ++i) {
        const char16_t u = stored[i];
        // A CR followed by an LF is taken as one break, so "a\r\nb" shows as a, one pilcrow, b.
        if (u == u'\r' || u == u'\n' || u == 0x85 || u == 0x2028 || u == 0x2029) {
            if (u == u'\r' && i + 1 < stored.size() && stored[i + 1] == u'\n') ++i;
            out.push_back(kLineBreakMark);
        } else if (u == u'\t') {
            out.push_back(u' ');
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            out.push_back(kControlMark);
        } else {
            out.push_back(u);
        }
    }
    // Dropping a trailing high surrogate can leave maxUnits - 1 units.
    if (!out.empty() && out.size() == maxUnits && IsHighSurrogate(out.back())) out.pop_back();
    return out;
}

// A width of 100 gives 164 units; a width of zero or less gives 0, so the cell shows nothing.
std::size_t CellDisplayLimit(int width) { return width > 0 ? static_cast<std::size_t>(width) + 64 : 0; }

}  // namespace kit
