// The menu strip's layout: item texts and their access keys, where the items
// go at a table of widths, folding, hit testing and the keyboard's moves.
#include "kit/ribbon/MenuStripLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::LayoutRect;
using kit::MenuStripLayout;
using kit::MenuText;

// The part after a tab is dropped from the shown text. "&&" becomes one literal ampersand and
// marks no key, and a trailing "&" has nothing to mark. accessIndex counts positions in the shown
// text: "Fish && &Chips" shows as "Fish & Chips", so C is at 7, not 9. The key comes back
// upper-cased, so "&a&b" gives 'A', and the second "&" is still dropped from the shown text.
TEST(MenuText, SplitsTheShownTextFromItsAccessKey)
{
    struct Case {
        const wchar_t* stored;
        const wchar_t* shown;
        wchar_t key;
        int index;
    };
    const Case cases[] = {
        {L"&File", L"File", L'F', 0},
        {L"Save &As...", L"Save As...", L'A', 5},
        {L"&Open...\tCtrl+O", L"Open...", L'O', 0},
        {L"Office 200&7", L"Office 2007", L'7', 10},
        {L"Recent File", L"Recent File", 0, -1},
        {L"Fish && &Chips", L"Fish & Chips", L'C', 7},
        {L"&&Only", L"&Only", 0, -1},
        {L"Trailing&", L"Trailing", 0, -1},
        {L"&a&b", L"ab", L'A', 0},  // the first marks the key
        {L"", L"", 0, -1},
    };
    // Each expectation streams the stored text, so a failure names the case that broke.
    for (const Case& c : cases) {
        const MenuText text = MenuText::Parse(c.stored);
        EXPECT_EQ(text.shown, c.shown) << c.stored;
        EXPECT_EQ(text.accessKey, c.key) << c.stored;
        EXPECT_EQ(text.accessIndex, c.index) << c.stored;
    }
}

// AccessKeys returns one key per item, in order. A key that matches a reserved key or an earlier
// item's key becomes 0. Matching ignores case, so the reserved "f" removes 'F'.
TEST(MenuStripLayout, AccessKeysGiveWayToReservedKeysAndEarlierItems)
{
    // The classic menu beside the application button's key tip "f".
    EXPECT_EQ(MenuStripLayout::AccessKeys({L'F', L'E', L'V', L'H'}, L"f"),
              (std::vector<wchar_t>{0, L'E', L'V', L'H'}));
    // With no reserved keys and no duplicates, every key passes through unchanged.
    EXPECT_EQ(MenuStripLayout::AccessKeys({L'F', L'E', L'V', L'H'}, L""),
              (std::vector<wchar_t>{L'F', L'E', L'V', L'H'}));
    // 'e' comes back as 'E'. The second item's 'E' then repeats an earlier key and becomes 0, and
    // a 0 stays 0. 'x' comes back as 'X', and the reserved "F" matches none of them.
    EXPECT_EQ(MenuStripLayout::AccessKeys({L'e', L'E', 0, L'x'}, L"F"), (std::vector<wchar_t>{L'E', 0, 0, L'X'}));
}

// File, Edit, View, Help in the ribbon's 8-point font; 7 px each side.
const std::vector<int> kWidths = {18, 20, 24, 22};
// Text width of the folded button; like each item, its face adds 7 px on each side.
constexpr int kFoldedText = 36;
// Each face is its text width plus 14: 32, 34, 38 and 36 for widths 18, 20, 24 and 22.
constexpr int kStripWidth = 32 + 34 + 38 + 36;  // 140
constexpr int kFoldedWidth = kFoldedText + 14;  // 50

// Width of the area handed to Arrange, whether the strip must fold there, and whether the folded
// button still fits.
struct AreaCase {
    int width;
    bool folded;
    bool foldedShown;
};

class MenuStripWidths : public ::testing::TestWithParam<AreaCase> {};

TEST_P(MenuStripWidths, ItemsSitSideBySideOrFoldIntoOneButton)
{
    MenuStripLayout layout;
    // The area spans y 26 to 50, but faces start at y 29, so the top 3 px of the area get no item.
    const LayoutRect area = {100, 26, 100 + GetParam().width, 50};
    layout.Arrange(kWidths, kFoldedText, area);
    EXPECT_EQ(layout.IsFolded(), GetParam().folded);
    ASSERT_EQ(layout.GetCount(), 4);
    if (!GetParam().folded) {
        int x = 100;
        for (int i = 0; i < 4; ++i) {
            const LayoutRect item = layout.GetItem(i);
            // Items sit flush from the area's left edge, each starting where the one before it
            // ended.
            EXPECT_EQ(item, (LayoutRect{x, 29, x + kWidths[static_cast<std::size_t>(i)] + 14, 50})) << i;
            x = item.right;
        }
        EXPECT_EQ(layout.GetBounds(), (LayoutRect{100, 29, 100 + kStripWidth, 50}));
        EXPECT_TRUE(layout.GetFoldedButton().IsEmpty());
        return;
    }
    // Once folded, every item's rect is empty, yet GetCount still reports all four.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(layout.GetItem(i).IsEmpty()) << i;
    if (GetParam().foldedShown) {
        EXPECT_EQ(layout.GetFoldedButton(), (LayoutRect{100, 29, 100 + kFoldedWidth, 50}));
    } else {
        EXPECT_TRUE(layout.GetFoldedButton().IsEmpty());
        EXPECT_TRUE(layout.GetBounds().IsEmpty());
    }
}

// The cases bracket both thresholds. At 140 the strip just fits and at 139 it folds. At 50 the
// folded button just fits and at 49 it is hidden too, as it is at zero and negative widths.
INSTANTIATE_TEST_SUITE_P(Widths, MenuStripWidths,
                         ::testing::Values(AreaCase{900, false, false}, AreaCase{kStripWidth, false, false},
                                           AreaCase{kStripWidth - 1, true, true}, AreaCase{kFoldedWidth, true, true},
                                           AreaCase{kFoldedWidth - 1, true, false}, AreaCase{0, true, false},
                                           AreaCase{-40, true, false}));

// Widths from -60 upward in steps of 7 are crossed with negative, zero and positive heights, all
// on one reused layout, so no leftover from an earlier call may show. A height of zero or less
// leaves the bounds empty whatever the width.
TEST(MenuStripLayout, NothingIsEverPlacedWithANegativeSize)
{
    MenuStripLayout layout;
    for (int width = -60; width <= 200; width += 7) {
        for (int height : {-5, 0, 2, 24}) {
            layout.Arrange(kWidths, kFoldedText, {10, 30, 10 + width, 30 + height});
            for (int i = 0; i < layout.GetCount(); ++i) {
                EXPECT_GE(layout.GetItem(i).Width(), 0);
                EXPECT_GE(layout.GetItem(i).Height(), 0);
            }
            EXPECT_GE(layout.GetFoldedButton().Width(), 0);
            EXPECT_GE(layout.GetFoldedButton().Height(), 0);
            if (height <= 0) {
                EXPECT_TRUE(layout.GetBounds().IsEmpty()) << width << " x " << height;
            }
        }
    }
}

// Hits include the left and top edges and exclude the right and bottom ones: item.right - 1 hits,
// while 100 + 140, the strip's right edge, misses. Neighbour wraps at both ends, and stepping -1
// from kNone gives the last item.
TEST(MenuStripLayout, HitTestAndTheKeyboardsMoves)
{
    MenuStripLayout layout;
    layout.Arrange(kWidths, kFoldedText, {100, 26, 600, 50});
    for (int i = 0; i < 4; ++i) {
        const LayoutRect item = layout.GetItem(i);
        EXPECT_EQ(layout.HitTest(item.left, item.top), i);
        EXPECT_EQ(layout.HitTest(item.right - 1, item.bottom - 1), i);
    }
    EXPECT_EQ(layout.HitTest(99, 40), MenuStripLayout::kNone);
    EXPECT_EQ(layout.HitTest(100 + kStripWidth, 40), MenuStripLayout::kNone);
    // y 28 lies inside the area, whose top is 26, but above the faces, which start at 29.
    EXPECT_EQ(layout.HitTest(120, 28), MenuStripLayout::kNone) << "above the faces the tab row stays free";
    EXPECT_EQ(layout.First(), 0);
    EXPECT_EQ(layout.Neighbour(0, 1), 1);
    EXPECT_EQ(layout.Neighbour(3, 1), 0);
    EXPECT_EQ(layout.Neighbour(0, -1), 3);
    EXPECT_EQ(layout.Neighbour(MenuStripLayout::kNone, -1), 3);

    // 80 px is less than the strip's 140, so the strip folds. The folded button then answers hits,
    // GetPlace and First, and Neighbour returns it for any step.
    layout.Arrange(kWidths, kFoldedText, {100, 26, 180, 50});
    ASSERT_TRUE(layout.IsFolded());
    EXPECT_EQ(layout.HitTest(110, 40), MenuStripLayout::kFolded);
    EXPECT_EQ(layout.GetPlace(MenuStripLayout::kFolded), layout.GetFoldedButton());
    EXPECT_EQ(layout.First(), MenuStripLayout::kFolded);
    EXPECT_EQ(layout.Neighbour(MenuStripLayout::kFolded, 1), MenuStripLayout::kFolded);

    // With no items, First gives kNone and a point well inside a wide area still misses.
    layout.Arrange({}, kFoldedText, {100, 26, 600, 50});
    EXPECT_EQ(layout.First(), MenuStripLayout::kNone);
    EXPECT_EQ(layout.HitTest(110, 40), MenuStripLayout::kNone);
}

}  // namespace
