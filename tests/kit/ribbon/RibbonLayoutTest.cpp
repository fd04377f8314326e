// The ribbon's layout at a table of widths: which size the buttons take,
// when the panel folds, where things are and what a point hits.
#include "kit/ribbon/RibbonLayout.h"

#include <gtest/gtest.h>

namespace {

using kit::RibbonLayout;
using Mode = RibbonLayout::PanelMode;
using Kind = RibbonLayout::HitKind;

// The program's ribbon with text widths of its 8-point font: Open, Stop,
// Save, Log, Help, About; panel "Nestorel".
RibbonLayout::Content ProgramRibbon()
{
    // App button 42 by 42, title 48 wide, one tab 42 wide.
    RibbonLayout::Content content;
    content.hasAppButton = true;
    content.appButtonWidth = 42;
    content.appButtonHeight = 42;
    content.titleWidth = 48;
    content.tabTextWidths = {42};
    // One panel with a name 42 wide and six buttons given by their text widths.
    content.panels = {{42, {24, 22, 22, 18, 22, 28}}};
    return content;
}

// With the default metrics: large buttons 42 wide each, 6 of them plus the
// panel's padding make 258, the side margins 266. Small: columns of 50 and 54
// plus padding make 110 (118). Folded: 42 + 16 = 58 (66).
struct WidthCase {
    // Window width handed to Arrange and the mode the single panel must take there.
    int width;
    Mode mode;
};

class RibbonWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(RibbonWidths, PanelTakesTheLargestSizeThatFits)
{
    RibbonLayout layout;
    layout.Arrange(ProgramRibbon(), GetParam().width);
    ASSERT_EQ(layout.GetPanels().size(), 1u);
    const RibbonLayout::PanelBox& panel = layout.GetPanels()[0];
    EXPECT_EQ(panel.mode, GetParam().mode);
    EXPECT_EQ(panel.buttons.size(), 6u);
    // The right-margin bound is checked only for large and small panels. At 20 or 0 even a folded
    // panel is narrower than the 66 it needs.
    if (panel.mode != Mode::kFolded) {
        EXPECT_LE(panel.frame.right, GetParam().width - layout.GetMetrics().sideMargin);
    }
}

// The panel stays large down to 266 and turns small at 265. It stays small down to 118 and folds
// at 117, and it stays folded at 66 and below.
INSTANTIATE_TEST_SUITE_P(Table, RibbonWidths,
                         ::testing::Values(WidthCase{1280, Mode::kLarge}, WidthCase{266, Mode::kLarge},
                                           WidthCase{265, Mode::kSmall}, WidthCase{200, Mode::kSmall},
                                           WidthCase{118, Mode::kSmall}, WidthCase{117, Mode::kFolded},
                                           WidthCase{66, Mode::kFolded}, WidthCase{20, Mode::kFolded},
                                           WidthCase{0, Mode::kFolded}));

// Large buttons are at least 42 wide and tall enough for a 32 px image over a 13 px line. They
// touch edge to edge with one shared top and all end above the caption row holding the panel name.
// The folded rect is empty outside folded mode.
TEST(RibbonLayout, LargeButtonsSitSideBySideInOrderAboveThePanelName)
{
    RibbonLayout layout;
    layout.Arrange(ProgramRibbon(), 800);
    const RibbonLayout::PanelBox& panel = layout.GetPanels()[0];
    ASSERT_EQ(panel.mode, Mode::kLarge);
    EXPECT_FALSE(panel.caption.IsEmpty());
    EXPECT_TRUE(panel.folded.IsEmpty());
    for (std::size_t i = 0; i < panel.buttons.size(); ++i) {
        const RibbonLayout::Rect& b = panel.buttons[i];
        EXPECT_GE(b.Width(), 42);
        EXPECT_GE(b.Height(), 32 + 13);  // the image and a line of text
        EXPECT_GE(b.left, panel.frame.left);
        EXPECT_LE(b.right, panel.frame.right);
        EXPECT_LE(b.bottom, panel.caption.top);
        if (i > 0) {
            EXPECT_EQ(b.left, panel.buttons[i - 1].right);
            EXPECT_EQ(b.top, panel.buttons[i - 1].top);
        }
    }
}

// At 200 the six buttons form two columns: 0 to 2 and 3 to 5. In each column the buttons share a
// left edge and stack with no gap. The first button of each column is 22 tall, and the second
// column starts at or right of the first column's right edges.
TEST(RibbonLayout, SmallButtonsStackThreeToAColumn)
{
    RibbonLayout layout;
    layout.Arrange(ProgramRibbon(), 200);
    const RibbonLayout::PanelBox& panel = layout.GetPanels()[0];
    ASSERT_EQ(panel.mode, Mode::kSmall);
    const auto& b = panel.buttons;
    for (int column : {0, 3}) {
        EXPECT_EQ(b[column].left, b[column + 1].left);
        EXPECT_EQ(b[column + 1].left, b[column + 2].left);
        EXPECT_EQ(b[column].bottom, b[column + 1].top);
        EXPECT_EQ(b[column + 1].bottom, b[column + 2].top);
        EXPECT_EQ(b[column].Height(), 22);
    }
    EXPECT_GE(b[3].left, b[0].right);
    EXPECT_GE(b[3].left, b[2].right);
    for (const auto& r : b) {
        EXPECT_GE(r.top, panel.frame.top);
        EXPECT_LE(r.bottom, panel.caption.top);
        EXPECT_LE(r.right, panel.frame.right);
    }
}

// A folded panel's folded rect is its whole frame, its caption is dropped and every button rect is
// empty. A point inside reports kFoldedPanel for panel 0 with button index -1.
TEST(RibbonLayout, FoldedPanelIsOneButtonAndHidesItsButtons)
{
    RibbonLayout layout;
    layout.Arrange(ProgramRibbon(), 100);
    const RibbonLayout::PanelBox& panel = layout.GetPanels()[0];
    ASSERT_EQ(panel.mode, Mode::kFolded);
    EXPECT_EQ(panel.folded, panel.frame);
    EXPECT_TRUE(panel.caption.IsEmpty());
    for (const auto& r : panel.buttons) EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(layout.HitTest(panel.folded.left + 5, panel.folded.top + 5),
              (RibbonLayout::Hit{Kind::kFoldedPanel, 0, -1}));
}

// PlacePanel lays out one panel alone at the given origin, apart from Arrange. Here it builds a
// large panel at (0, 0), as a folded panel's drop-down would. Its frame matches PanelWidth and
// PanelHeight, and its first button starts one panelPadding in from the left.
TEST(RibbonLayout, DropDownOfAFoldedPanelShowsTheLargeButtons)
{
    RibbonLayout layout;
    const RibbonLayout::PanelSpec spec = ProgramRibbon().panels[0];
    const RibbonLayout::PanelBox box = layout.PlacePanel(spec, Mode::kLarge, 0, 0);
    EXPECT_EQ(box.frame.left, 0);
    EXPECT_EQ(box.frame.top, 0);
    EXPECT_EQ(box.frame.Width(), layout.PanelWidth(spec, Mode::kLarge));
    EXPECT_EQ(box.frame.Height(), layout.PanelHeight());
    EXPECT_EQ(box.buttons.front().left, layout.GetMetrics().panelPadding);
}

// Centres are integer midpoints. At 800 the buttons are large and at 200 small, and in both cases
// each centre must map back to button i of panel 0.
TEST(RibbonLayout, HitTestFindsEveryButtonAtItsCentreAtEverySize)
{
    for (int width : {800, 200}) {
        RibbonLayout layout;
        layout.Arrange(ProgramRibbon(), width);
        const auto& buttons = layout.GetPanels()[0].buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const int x = (buttons[i].left + buttons[i].right) / 2;
            const int y = (buttons[i].top + buttons[i].bottom) / 2;
            EXPECT_EQ(layout.HitTest(x, y), (RibbonLayout::Hit{Kind::kButton, 0, static_cast<int>(i)})) << width;
        }
    }
}

// A label for failure output, a point, the kind it must hit, and an index that is compared only
// for tabs.
struct PointCase {
    const char* what;
    int x;
    int y;
    Kind kind;
    int index;
};

// At 1000 wide the three 34 px window buttons end at the right edge, so minimise starts at 898 and
// maximise at 932; each probe adds 1 to land inside. A caption-row point on no control reports
// kCaption. In the tab row, points right of the last tab report kNone, as do points beside the
// panels below. The app button answers both in the caption row and in the tab row. y 24 is still
// caption row but below the window buttons.
TEST(RibbonLayout, HitTestOfTheCaptionRowAndTabs)
{
    RibbonLayout layout;
    layout.Arrange(ProgramRibbon(), 1000);
    const PointCase cases[] = {
        {"left of the app button", 1, 2, Kind::kCaption, -1},
        {"app button in the caption row", 10, 10, Kind::kAppButton, -1},
        {"app button in the tab row", 40, 40, Kind::kAppButton, -1},
        {"title", 500, 12, Kind::kCaption, -1},
        {"free caption", 800, 20, Kind::kCaption, -1},
        {"below the window buttons", 990, 24, Kind::kCaption, -1},
        {"minimise", 1000 - 3 * 34 + 1, 5, Kind::kMinimize, -1},
        {"maximise", 1000 - 2 * 34 + 1, 5, Kind::kMaximize, -1},
        {"close", 999, 0, Kind::kClose, -1},
        {"tab", 60, 30, Kind::kTab, 0},
        {"right of the tab", 500, 30, Kind::kNone, -1},
        {"right of the panel", 900, 100, Kind::kNone, -1},
        {"panel name", 20, 140, Kind::kPanel, -1},
    };
    for (const PointCase& c : cases) {
        const RibbonLayout::Hit hit = layout.HitTest(c.x, c.y);
        EXPECT_EQ(hit.kind, c.kind) << c.what;
        // Other kinds carry no index worth checking, so only tabs compare it.
        if (c.kind == Kind::kTab) {
            EXPECT_EQ(hit.index, c.index) << c.what;
        }
    }
}

// The 48 px title is centred on the whole width: (1000 - 48) / 2 = 476. An 800 px title cannot be
// centred without reaching the window buttons, so its right edge stops one titleGap left of
// minimise. At 400 it takes everything between one gap after the app button and one gap before
// minimise. At 120 no room is left, and the rect is empty, never inverted.
TEST(RibbonLayout, TitleIsCentredWhenItFitsAndClippedWhenNot)
{
    RibbonLayout layout;
    RibbonLayout::Content content = ProgramRibbon();
    layout.Arrange(content, 1000);
    EXPECT_EQ(layout.GetTitle().left, (1000 - 48) / 2);
    EXPECT_EQ(layout.GetTitle().Width(), 48);

    // Not centrable: pushed left of the window buttons.
    content.titleWidth = 800;
    layout.Arrange(content, 1000);
    EXPECT_EQ(layout.GetTitle().right, layout.GetMinimize().left - layout.GetMetrics().titleGap);

    // Wider than the room: all of the room, no overlap with its neighbours.
    layout.Arrange(content, 400);
    EXPECT_EQ(layout.GetTitle().left, layout.GetAppButton().right + layout.GetMetrics().titleGap);
    EXPECT_EQ(layout.GetTitle().right, layout.GetMinimize().left - layout.GetMetrics().titleGap);

    // No room at all: empty, never inverted.
    layout.Arrange(content, 120);
    EXPECT_TRUE(layout.GetTitle().IsEmpty());
    EXPECT_GE(layout.GetTitle().right, layout.GetTitle().left);
}

TEST(RibbonLayout, WindowButtonsWithoutRoomGoMinimiseFirst)
{
    // The application button ends at 46; each window button is 34 wide.
    struct Case {
        int width;
        bool minimize;
        bool maximize;
    };
    // 148 = 46 + 3 × 34 holds all three buttons; one pixel less drops minimise. 113 = 46 + 2 × 34
    // - 1 drops maximise as well. Close stays at 30 and, in every case, ends at the window's right
    // edge.
    const Case cases[] = {{46 + 3 * 34, true, true}, {46 + 3 * 34 - 1, false, true}, {46 + 2 * 34 - 1, false, false},
                          {30, false, false}};
    for (const Case& c : cases) {
        RibbonLayout layout;
        layout.Arrange(ProgramRibbon(), c.width);
        EXPECT_EQ(!layout.GetMinimize().IsEmpty(), c.minimize) << c.width;
        EXPECT_EQ(!layout.GetMaximize().IsEmpty(), c.maximize) << c.width;
        EXPECT_FALSE(layout.GetClose().IsEmpty()) << c.width;
        EXPECT_EQ(layout.GetClose().right, c.width);
        // A shown minimise or maximise never starts left of the app button's right edge.
        if (c.minimize) {
            EXPECT_GE(layout.GetMinimize().left, layout.GetAppButton().right);
        }
        if (c.maximize) {
            EXPECT_GE(layout.GetMaximize().left, layout.GetAppButton().right);
        }
        // However crowded the row, the app button's last pixel column never hits minimise.
        EXPECT_NE(layout.HitTest(layout.GetAppButton().right - 1, 10).kind, Kind::kMinimize) << c.width;
    }
}

// Three identical panels. The width budget is the panels plus two panelGaps between them and a
// sideMargin on each side. Shrinking takes one step at a time from the right: panel 2 turns small,
// then panel 1, then panel 0. Only when all three are small does panel 2 fold first.
TEST(RibbonLayout, RightmostPanelsGiveWayFirst)
{
    RibbonLayout::Content content;
    content.tabTextWidths = {30};
    content.panels = {{30, {24, 24, 24}}, {30, {24, 24, 24}}, {30, {24, 24, 24}}};
    RibbonLayout layout;
    const int large = layout.PanelWidth(content.panels[0], Mode::kLarge);
    const int small = layout.PanelWidth(content.panels[0], Mode::kSmall);
    const int folded = layout.PanelWidth(content.panels[0], Mode::kFolded);
    ASSERT_LT(small, large);
    ASSERT_LT(folded, small);
    // Two gaps between three panels and a margin at each side.
    const int gaps = 2 * layout.GetMetrics().panelGap + 2 * layout.GetMetrics().sideMargin;

    struct Case {
        int width;
        Mode modes[3];
    };
    const Case cases[] = {
        {3 * large + gaps, {Mode::kLarge, Mode::kLarge, Mode::kLarge}},
        {3 * large + gaps - 1, {Mode::kLarge, Mode::kLarge, Mode::kSmall}},
        {large + 2 * small + gaps, {Mode::kLarge, Mode::kSmall, Mode::kSmall}},
        {3 * small + gaps, {Mode::kSmall, Mode::kSmall, Mode::kSmall}},
        {3 * small + gaps - 1, {Mode::kSmall, Mode::kSmall, Mode::kFolded}},
        {3 * folded + gaps, {Mode::kFolded, Mode::kFolded, Mode::kFolded}},
    };
    for (const Case& c : cases) {
        layout.Arrange(content, c.width);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(layout.GetPanels()[p].mode, c.modes[p]) << c.width << " panel " << p;
        // Whatever their modes, neighbouring frames sit exactly 2 px apart.
        for (int p = 1; p < 3; ++p)
            EXPECT_EQ(layout.GetPanels()[p].frame.left, layout.GetPanels()[p - 1].frame.right + 2);
    }
}

TEST(RibbonLayout, AStepThatWouldWidenAPanelIsSkipped)
{
    // One short word: its small row (image beside text) is wider than its
    // large button, so the panel stays large until it folds.
    RibbonLayout::Content content;
    content.panels = {{10, {30}}};
    RibbonLayout layout;
    // The premise: a 30 px button under a 10 px name is wider in small mode than in large.
    ASSERT_GT(layout.PanelWidth(content.panels[0], Mode::kSmall), layout.PanelWidth(content.panels[0], Mode::kLarge));
    layout.Arrange(content, 40);
    // At 40 Arrange passes over the small step instead of widening the panel, so it still reports
    // large.
    EXPECT_EQ(layout.GetPanels()[0].mode, Mode::kLarge);
}

// The 200 px name outgrows the single 20 px button, so the frame is the name plus
// panelCaptionPadding on each side. The button sits centred to within 1 px, room for an odd pixel
// left over when the gap is split.
TEST(RibbonLayout, WideNameCentresTheButtonsUnderIt)
{
    RibbonLayout::Content content;
    content.panels = {{200, {20}}};
    RibbonLayout layout;
    layout.Arrange(content, 1000);
    const auto& panel = layout.GetPanels()[0];
    EXPECT_EQ(panel.frame.Width(), 200 + 2 * layout.GetMetrics().panelCaptionPadding);
    const int leftGap = panel.buttons[0].left - panel.frame.left;
    const int rightGap = panel.frame.right - panel.buttons[0].right;
    EXPECT_LE(std::abs(leftGap - rightGap), 1);
}

// With hasSystemButtons false and no app button set, the first tab starts at sideMargin and the
// second follows it edge to edge. Both top corners of the caption row, where close and the app
// button would sit, report kCaption.
TEST(RibbonLayout, WithoutAppButtonOrWindowButtons)
{
    RibbonLayout::Content content;
    content.tabTextWidths = {30, 40};
    content.hasSystemButtons = false;
    RibbonLayout layout;
    layout.Arrange(content, 300);
    EXPECT_TRUE(layout.GetAppButton().IsEmpty());
    EXPECT_EQ(layout.GetTabs()[0].left, layout.GetMetrics().sideMargin);
    EXPECT_EQ(layout.GetTabs()[1].left, layout.GetTabs()[0].right);
    EXPECT_EQ(layout.HitTest(299, 0).kind, Kind::kCaption);
    EXPECT_EQ(layout.HitTest(1, 1).kind, Kind::kCaption);
}

// 26 for the caption row, 24 for the tab row and 96 for the category area make 146. The category
// rect ends at the layout's bottom, and panel frames stop one panelMargin above it.
TEST(RibbonLayout, HeightIsTheThreeRows)
{
    RibbonLayout layout;
    layout.Arrange(ProgramRibbon(), 500);
    EXPECT_EQ(layout.GetHeight(), 26 + 24 + 96);
    EXPECT_EQ(layout.GetCategory().bottom, layout.GetHeight());
    EXPECT_EQ(layout.GetPanels()[0].frame.bottom, layout.GetHeight() - layout.GetMetrics().panelMargin);
}

}  // namespace
