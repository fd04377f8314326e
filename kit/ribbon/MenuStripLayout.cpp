/*
 * Layout arithmetic behind the menu strip. Parse splits an item's stored text into its shown text
 * and access key. Arrange places the items left to right, or folds them into a single button when
 * their padded widths do not fit. The hit test, neighbour and first-item queries read that result,
 * and while folded each of them answers with the folded button. AccessKeys decides which item
 * keeps which key.
 */
#include "kit/ribbon/MenuStripLayout.h"

#include <algorithm>
#include <cwctype>

namespace kit {

MenuText MenuText::Parse(const std::wstring& stored)
{
    MenuText text;
    // Everything from the first tab on is dropped; without a tab, find returns npos and the whole
    // text is kept.
    const std::wstring label = stored.substr(0, stored.find(L'\t'));
    for (std::size_t i = 0; i < label.size(); ++i) {
        // Example: "Save &As...\tCtrl+S" gives shown "Save As...", accessIndex 5 and key 'A';
        // "R&&D" gives "R&D" with no key; a later single ampersand is dropped and marks nothing.
        if (label[i] == L'&' && i + 1 < label.size()) {
            ++i;
            // "&&" stands for one ampersand; the first single one marks the key.
            if (label[i] != L'&' && text.accessIndex < 0) {
                text.accessIndex = static_cast<int>(text.shown.size());
                text.accessKey = static_cast<wchar_t>(std::towupper(label[i]));
            }
        } else if (label[i] == L'&') {
            continue;  // a trailing ampersand marks nothing
        }
        text.shown += label[i];
    }
    return text;
}

void MenuStripLayout::Arrange(const std::vector<int>& textWidths, int foldedTextWidth, const Rect& area)
{
    // Items start faceInset below the top of the area, but never below its last row: in an area 2
    // pixels high with an inset of 3, they start 1 pixel down.
    const int top = area.top + std::min(m_metrics.faceInset, std::max(0, area.Height() - 1));
    const int available = std::max(0, area.Width());
    int total = 0;
    // Each item takes its text plus padding on both sides; negative widths count as zero.
    for (int width : textWidths) total += std::max(0, width) + 2 * m_metrics.itemPadding;

    // Every place starts as an empty rectangle at the left, so an unplaced item hit-tests as
    // nothing.
    m_items.assign(textWidths.size(), Rect{area.left, top, area.left, top});
    m_folded = Rect{area.left, top, area.left, top};
    m_bFolded = false;
    if (textWidths.empty() || area.Height() <= 0) return;
    // Example: widths 30 and 40 with padding 7 need 44 + 54 = 98 pixels, so they stay unfolded in
    // an area at least 98 wide.
    if (total <= available) {
        int x = area.left;
        for (std::size_t i = 0; i < textWidths.size(); ++i) {
            const int width = std::max(0, textWidths[i]) + 2 * m_metrics.itemPadding;
            m_items[i] = {x, top, x + width, area.bottom};
            x += width;
        }
        return;
    }
    m_bFolded = true;
    const int foldedWidth = std::max(0, foldedTextWidth) + 2 * m_metrics.itemPadding;
    // When even the folded button does not fit, m_folded stays empty while IsFolded is true, so
    // nothing is shown and nothing is hit.
    if (foldedWidth <= available) m_folded = {area.left, top, area.left + foldedWidth, area.bottom};
}

LayoutRect MenuStripLayout::GetItem(int index) const
{
    if (index < 0 || index >= GetCount()) return {};
    return m_items[static_cast<std::size_t>(index)];
}

LayoutRect MenuStripLayout::GetBounds() const
{
    if (m_bFolded) return m_folded;
    // An empty last item means nothing was placed.
    if (m_items.empty() || m_items.back().IsEmpty()) return {};
    return {m_items.front().left, m_items.front().top, m_items.back().right, m_items.back().bottom};
}

int MenuStripLayout::HitTest(int x, int y) const
{
    if (m_bFolded) return m_folded.Contains(x, y) ? kFolded : kNone;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Contains(x, y)) return static_cast<int>(i);
    return kNone;
}

int MenuStripLayout::Neighbour(int index, int step) const
{
    // While folded, every move lands on the one button.
    if (m_bFolded) return kFolded;
    const int count = GetCount();
    if (count == 0) return kNone;
    // From outside the range, a backward step enters at the last item and a forward step at the
    // first.
    if (index < 0 || index >= count) return step < 0 ? count - 1 : 0;
    // Wraps both ways: from 0 with step -1 among 3 items, (-1 % 3 + 3) % 3 gives 2.
    return ((index + step) % count + count) % count;
}

int MenuStripLayout::First() const
{
    if (m_bFolded) return kFolded;
    return GetCount() > 0 ? 0 : kNone;
}

std::vector<wchar_t> MenuStripLayout::AccessKeys(const std::vector<wchar_t>& itemKeys, const std::wstring& reserved)
{
    std::wstring taken;
    for (wchar_t c : reserved) taken += static_cast<wchar_t>(std::towupper(c));
    std::vector<wchar_t> keys;
    for (wchar_t key : itemKeys) {
        const wchar_t upper = static_cast<wchar_t>(std::towupper(key));
        // Items without a key or with a key already taken get 0, and each key that is kept joins
        // taken: items F, E, F with reserved "e" give F, 0, 0.
        if (key == 0 || taken.find(upper) != std::wstring::npos) {
            keys.push_back(0);
            continue;
        }
        keys.push_back(upper);
        taken += upper;
    }
    return keys;
}

}  // namespace kit
