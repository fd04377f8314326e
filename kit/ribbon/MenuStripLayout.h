// Where the top-level items of a classic menu go in a strip beside the
// ribbon's tabs, which keys open them and where the keyboard moves between
// them. Without room for every item the strip folds into one "Menu" button
// that holds the whole menu. Plain arithmetic over measured text widths.
#pragma once

#include <string>
#include <vector>

#include "kit/base/LayoutRect.h"

namespace kit {

// A menu item's text as stored ("&File", "Save &As...\tCtrl+S") split into
// what is shown and its access key.
struct MenuText {
    std::wstring shown;      // without the ampersands and the tab part
    wchar_t accessKey = 0;   // upper case; 0 without one
    int accessIndex = -1;    // the access key's place in shown, or -1

    static MenuText Parse(const std::wstring& stored);
};

class MenuStripLayout {
public:
    using Rect = LayoutRect;

    static constexpr int kNone = -1;
    static constexpr int kFolded = -2;  // the one button of a folded strip

    struct Metrics {
        int itemPadding = 7;  // each side of an item's text
        int faceInset = 3;    // the items' faces leave this much of the row above them
    };

    MenuStripLayout() = default;
    explicit MenuStripLayout(const Metrics& metrics) : m_metrics(metrics) {}

    // Places items of these text widths in area, or the folded button (its
    // text foldedTextWidth wide) when they do not all fit. Nothing is placed
    // where even that does not fit.
    void Arrange(const std::vector<int>& textWidths, int foldedTextWidth, const Rect& area);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsFolded() const { return m_bFolded; }
    // An item's place; empty while folded.
    Rect GetItem(int index) const;
    Rect GetFoldedButton() const { return m_folded; }
    // The place of an item or of the folded button (kFolded).
    Rect GetPlace(int index) const { return index == kFolded ? m_folded : GetItem(index); }
    // The whole strip, empty when nothing is shown.
    Rect GetBounds() const;

    // An item, kFolded or kNone.
    int HitTest(int x, int y) const;
    // The item step places away, wrapping; kFolded while folded.
    int Neighbour(int index, int step) const;
    // What the keyboard reaches first: the first item, or the folded button.
    int First() const;

    // The access key that each item may use: its own unless a key in
    // reserved (another control's, compared without case) or an earlier
    // item already has it.
    static std::vector<wchar_t> AccessKeys(const std::vector<wchar_t>& itemKeys, const std::wstring& reserved);

private:
    Metrics m_metrics;
    std::vector<Rect> m_items;
    Rect m_folded;
    bool m_bFolded = false;
};

}  // namespace kit
