// The result grid as a user meets it: its columns, header clicks, the filter
// boxes, row selection by either button, and no editing.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "GridTestSupport.h"
#include "kit/look/VisualManager.h"
#include "results/BrisoltGridCtrl.h"
#include "support/MenuWatch.h"
#include "support/PromptPixels.h"

namespace {

using gridtest::CellPoint;
using gridtest::HeaderPoint;
using gridtest::LeftClick;
using gridtest::Pump;
using gridtest::RightClick;
using gridtest::ShownColumn;

// Column index of the display names; kSmtpAddress below is column 4.
constexpr int kDisplayName = 1;

// EnumChildWindows callback: adds one to the int that lParam points at for each descendant window,
// and returns TRUE to keep enumerating.
BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}
constexpr int kSmtpAddress = 4;

// Hands the global CheckPrompt the visual manager's window-face colour for the box being checked.
PromptCheck CheckPrompt(HWND box) {
    return ::CheckPrompt(box, kit::VisualManager::Instance().GetColour(kit::Colour::kWindowFace));
}

class ResultGrid : public ::testing::Test {
protected:
    // Each test gets a fresh 1200 by 600 host with the grid filling its client area; the pump lets
    // creation messages finish before the test body runs.
    void SetUp() override {
        ASSERT_TRUE(host.Create(1200, 600));
        RECT client;
        host.GetClientRect(&client);
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1));
        Pump();
    }

    // Waits until the model has placed every row, so shown-row queries see them all.
    void Fill(const std::vector<gridtest::RowTexts>& rows) {
        gridtest::AddRows(grid, rows);
        gridtest::PumpUntilPlaced(grid);
    }

    // Three rows whose display names sort differently from their order.
    void FillThree() {
        std::vector<gridtest::RowTexts> rows(3);
        // Column 4 holds a 'z' address here, nothing in the next row and a 'c' address in the
        // last, so an ascending sort on it gives empty, 'c', 'z'.
        rows[0] = {u"bob@example.com", u"Bob Stone", u"SMTP", u"bob@example.com", u"zed@example.com", u"", u"", u""};
        // This display name starts in lower case, so it sorting first proves the sort ignores
        // case.
        rows[1] = {u"anna@example.com", u"anna Smith", u"SMTP", u"anna@example.com", u"", u"", u"", u""};
        rows[2] = {u"carl@example.com", u"Carl Annaberg", u"EX", u"/o=Example", u"carl@example.com", u"", u"", u""};
        Fill(rows);
    }

    gridtest::Host host;
    CBrisoltGridCtrl grid;
};

struct ColumnSpec {
    const wchar_t* title;
    int width;
};

TEST_F(ResultGrid, StartsWithEightColumnsARowHeaderAndPromptingFilterBoxes) {
    const ColumnSpec columns[] = {
        {L"Search String", 200}, {L"Display Name", 200}, {L"Address Type", 200}, {L"Email/Exchange string", 150},
        {L"SMTP Address", 200},  {L"Account Name", 200}, {L"Entry ID", 200},     {L"DropDown Name", 200},
    };
    // Only the fourth column is 150 wide; all others are 200.
    ASSERT_EQ(grid.GetColumnCount(), 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(grid.GetColumnName(c), columns[c].title) << c;
        EXPECT_EQ(grid.GetColumnWidth(c), columns[c].width) << c;
        EXPECT_TRUE(grid.FilterBoxShowsPrompt(c)) << c;
        const PromptCheck prompt = CheckPrompt(grid.GetFilterBox(c));
        // Every box must report no differences, but ink is demanded only of the six boxes that fit
        // in the 1200-pixel window.
        EXPECT_EQ(prompt.match.different, 0) << c;
        // The boxes of the first six columns stand wholly in the window.
        if (c < 6) {
            EXPECT_GT(prompt.inkShown, 20) << c;
        }
        // Each box sits under its column, as wide as the column's box allows.
        RECT box;
        ::GetWindowRect(grid.GetFilterBox(c), &box);
        POINT at = {box.left, box.top};
        // The box's top-left is turned from screen into grid client coordinates to compare with
        // FilterRect; it must start inside the column, end before its right edge and sit below the
        // header.
        grid.ScreenToClient(&at);
        const kit::GridRect column = grid.GetLayout().FilterRect(c);
        EXPECT_GE(at.x, column.left);
        EXPECT_LE(at.x + (box.right - box.left), column.right);
        EXPECT_GE(at.y, grid.GetLayout().headerHeight);
    }
    EXPECT_EQ(grid.GetRowHeaderWidth(), 30);
    EXPECT_TRUE(grid.IsHeaderEnabled());
    EXPECT_EQ(grid.GetHeaderOptions(), kit::kGridHeaderSort);
    EXPECT_TRUE(grid.IsSortedColumnMarked());
    EXPECT_TRUE(grid.IsReadOnly());
    EXPECT_TRUE(grid.IsWholeRowSel());
    EXPECT_TRUE(grid.IsSingleSel());
    EXPECT_TRUE(grid.IsFilterBarEnabled());
    EXPECT_FALSE(grid.AreFrameworkToolTipsEnabled());
    EXPECT_FALSE(grid.GetModel().IsFilterCaseSensitive());
    EXPECT_EQ(grid.GetRowCount(FALSE), 0);
    EXPECT_EQ(grid.GetSortColumn(), kit::GridModel::kNone);
    // The grid is a kind of GridCtrl under its own class name, with no create-object function
    // registered in its runtime class.
    EXPECT_TRUE(grid.IsKindOf(FW_RUNTIME_CLASS(kit::GridCtrl)));
    EXPECT_STREQ(grid.GetRuntimeClass()->m_lpszClassName, "CBrisoltGridCtrl");
    EXPECT_EQ(grid.GetRuntimeClass()->m_pfnCreateObject, nullptr);
}

TEST_F(ResultGrid, ClearAllFiltersButtonHasItsToolTip) {
    ASSERT_NE(grid.GetToolTips(), nullptr);
    wchar_t text[80] = {};
    TTTOOLINFOW tool = {};
    // cbSize uses the V2 size, which leaves out the struct's last field.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = text;
    // TTM_ENUMTOOLSW with index 0 fills in the first tool and its text, so the clear-filters tool
    // must be the first registered.
    ASSERT_TRUE(::SendMessageW(grid.GetToolTips(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_STREQ(text, L"Clear All Filters");
    const kit::GridRect button = grid.GetLayout().ClearFiltersRect();
    EXPECT_EQ(tool.rect.left, button.left);
    EXPECT_EQ(tool.rect.top, button.top);
    EXPECT_EQ(tool.rect.right, button.right);
    EXPECT_EQ(tool.rect.bottom, button.bottom);
    // The button is 30 wide, the same as the row-header width checked earlier.
    EXPECT_EQ(button.Width(), 30);
}

TEST_F(ResultGrid, HeaderClicksSortAscendingThenDescendingThenByAnotherColumn) {
    FillThree();
    // Before any click, rows are shown in the order they were added.
    EXPECT_EQ(ShownColumn(grid, kDisplayName), (std::vector<std::u16string>{u"Bob Stone", u"anna Smith", u"Carl Annaberg"}));
    LeftClick(grid, HeaderPoint(grid, kDisplayName));
    EXPECT_EQ(grid.GetSortColumn(), kDisplayName);
    EXPECT_TRUE(grid.IsSortAscending());
    // Ascending, the lower-case name comes first, before the two upper-case ones.
    EXPECT_EQ(ShownColumn(grid, kDisplayName), (std::vector<std::u16string>{u"anna Smith", u"Bob Stone", u"Carl Annaberg"}));
    LeftClick(grid, HeaderPoint(grid, kDisplayName));
    EXPECT_FALSE(grid.IsSortAscending());
    EXPECT_EQ(ShownColumn(grid, kDisplayName), (std::vector<std::u16string>{u"Carl Annaberg", u"Bob Stone", u"anna Smith"}));
    // Clicking another column's header sorts by it, starting ascending again.
    LeftClick(grid, HeaderPoint(grid, kSmtpAddress));
    EXPECT_EQ(grid.GetSortColumn(), kSmtpAddress);
    EXPECT_TRUE(grid.IsSortAscending());
    EXPECT_EQ(ShownColumn(grid, kSmtpAddress), (std::vector<std::u16string>{u"", u"carl@example.com", u"zed@example.com"}));
    // A header click selects nothing.
    EXPECT_EQ(grid.GetSelectedRow(), kit::GridModel::kNone);
}

TEST_F(ResultGrid, FilterBoxesLeaveOnlyMatchingRowsInAnyCase) {
    Fill(gridtest::CacheRows(1000));
    const HWND names = grid.GetFilterBox(kDisplayName);
    ::SetFocus(names);
    // Mixed-case typing still matches, as filtering is not case-sensitive; in the generated rows
    // these letters occur in display names only as the start of one first name, so every match
    // begins with it and a space.
    gridtest::Type(names, L"aNnA");
    EXPECT_FALSE(grid.FilterBoxShowsPrompt(kDisplayName));
    std::vector<std::u16string> shown = ShownColumn(grid, kDisplayName);
    ASSERT_FALSE(shown.empty());
    ASSERT_LT(shown.size(), 1000u);
    for (const auto& name : shown) EXPECT_EQ(name.substr(0, 5), u"Anna ");
    // Filtering hides rows without removing them: the count of all rows stays 1000.
    EXPECT_EQ(grid.GetRowCount(FALSE), 1000);

    const HWND types = grid.GetFilterBox(2);
    ::SetFocus(types);
    // Both filters apply at once, so the shown set shrinks; "ex" cannot match "SMTP", so only "EX"
    // rows remain.
    gridtest::Type(types, L"ex");
    const std::vector<std::u16string> both = ShownColumn(grid, 2);
    ASSERT_FALSE(both.empty());
    ASSERT_LT(both.size(), shown.size());
    for (const auto& type : both) EXPECT_EQ(type, u"EX");
    EXPECT_EQ(grid.GetRowCount(FALSE), 1000);

    // Emptying both boxes shows every row again.
    gridtest::Key(types, VK_ESCAPE);
    ::SetWindowTextW(names, L"");
    Pump();
    EXPECT_EQ(grid.GetModel().GetShownCount(), 1000);

    // So does the clear-all button, after typing in two boxes.
    ::SetWindowTextW(names, L"smith");
    ::SetWindowTextW(types, L"SMTP");
    Pump();
    EXPECT_LT(grid.GetModel().GetShownCount(), 1000);
    const kit::GridRect button = grid.GetLayout().ClearFiltersRect();
    LeftClick(grid, POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    EXPECT_EQ(grid.GetModel().GetShownCount(), 1000);
    EXPECT_EQ(::GetWindowTextLengthW(names), 0);
    EXPECT_EQ(::GetWindowTextLengthW(types), 0);
    EXPECT_TRUE(grid.FilterBoxShowsPrompt(kDisplayName));
    EXPECT_EQ(grid.GetRowCount(FALSE), 1000);
}

struct ClickCase {
    const char* what;
    bool right;
    WPARAM keys;
};

TEST_F(ResultGrid, EitherButtonSelectsExactlyTheWholeRowUnderThePointer) {
    FillThree();
    const ClickCase cases[] = {
        {"left", false, 0}, {"right", true, 0}, {"ctrl-left", false, MK_CONTROL}, {"shift-left", false, MK_SHIFT},
        {"ctrl-right", true, MK_CONTROL}, {"shift-right", true, MK_SHIFT},
    };
    int position = 0;
    for (const ClickCase& c : cases) {
        // Position runs 1, 2, 0, 1, 2, 0, so each case moves the selection, and a held modifier
        // must neither extend nor toggle it.
        position = (position + 1) % 3;
        // Column 5 is empty in all three rows, so the click lands on a blank cell of the row.
        const POINT at = CellPoint(grid, position, 5);
        if (c.right) RightClick(grid, at, c.keys);
        else LeftClick(grid, at, c.keys);
        EXPECT_EQ(grid.GetSelectedRow(), grid.GetModel().GetShownRow(position)) << c.what;
        EXPECT_EQ(grid.GetModel().GetSelectedPosition(), position) << c.what;
    }
    // A click in the row header selects that row too.
    LeftClick(grid, gridtest::RowHeaderPoint(grid, 2));
    EXPECT_EQ(grid.GetSelectedRow(), grid.GetModel().GetShownRow(2));
    // The click also gives the grid keyboard focus.
    EXPECT_EQ(::GetFocus(), grid.GetSafeHwnd());
}

TEST_F(ResultGrid, PromptsStayDrawnInEveryBoxThatASidewaysScrollMoves) {
    struct Step {
        const char* what;
        UINT code;
    } const steps[] = {
        {"a line right", SB_LINERIGHT}, {"a page right", SB_PAGERIGHT}, {"to the right end", SB_RIGHT},
        {"a page left", SB_PAGELEFT},   {"a line left", SB_LINELEFT},   {"to the left end", SB_LEFT},
    };
    for (const Step& step : steps) {
        // The steps end with SB_LEFT, so the scroll position must be back at 0 after the loop.
        grid.SendMessage(WM_HSCROLL, step.code, 0);
        Pump();
        int boxesShowingPrompt = 0;
        for (int c = 0; c < 8; ++c) {
            const PromptCheck prompt = CheckPrompt(grid.GetFilterBox(c));
            EXPECT_EQ(prompt.match.different, 0) << step.what << ", box " << c;
            if (prompt.inkShown > 20) ++boxesShowingPrompt;
        }
        // The window is 1200 pixels wide: some prompts are always in view.
        EXPECT_GE(boxesShowingPrompt, 4) << step.what;
    }
    EXPECT_EQ(grid.GetLayout().scrollX, 0);
}

TEST_F(ResultGrid, NoMenuOpensOnARightClickAnywhere) {
    FillThree();
    MenuWatch watch;
    // As the system delivers a right click: the press, then the release,
    // whose default handling asks the window for its context menu.
    auto rightClick = [](HWND wnd, POINT at) {
        ::SendMessageW(wnd, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        ::SendMessageW(wnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessageW(wnd, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        // The menu key or Shift+F10.
        ::SendMessageW(wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd), MAKELPARAM(-1, -1));
        Pump();
    };
    const kit::GridLayout& layout = grid.GetLayout();
    for (const POINT& at : {CellPoint(grid, 1, 1), HeaderPoint(grid, 2), gridtest::RowHeaderPoint(grid, 0),
                            POINT{layout.FilterRect(2).left + 1, layout.headerHeight + 1}}) {
        rightClick(grid, at);
        // The grid answers the request itself.
        EXPECT_EQ(watch.TakeReceivers(), std::vector<HWND>(2, grid.GetSafeHwnd())) << at.x << "," << at.y;
    }
    for (int c = 0; c < 8; ++c) {
        const HWND box = grid.GetFilterBox(c);
        // A point near the top-left of the box's own client area.
        rightClick(box, POINT{5, 5});
        // So does each filter box, and a click leaves its prompt in place.
        EXPECT_EQ(watch.TakeReceivers(), std::vector<HWND>(2, box)) << c;
        EXPECT_TRUE(grid.FilterBoxShowsPrompt(c)) << c;
    }
    // No menu opened, and none of the requests passed up to the host.
    EXPECT_EQ(watch.Menus(), 0);
    EXPECT_EQ(host.contextMenus, 0);
}

TEST_F(ResultGrid, ClicksOffTheRowsSelectNoRow) {
    FillThree();
    // Selects the first shown row as the baseline each case must leave unchanged.
    LeftClick(grid, CellPoint(grid, 0, 0));
    const int selected = grid.GetSelectedRow();
    const kit::GridLayout& layout = grid.GetLayout();
    const POINT offRows[] = {
        HeaderPoint(grid, 2),
        POINT{layout.FilterRect(2).left + 1, layout.headerHeight + 1},
        POINT{5, 5},
        POINT{300, layout.RowsTop() + 3 * layout.rowHeight + 5},
    };
    for (const POINT& at : offRows) {
        // Reselected before each click so one case cannot affect the next.
        grid.SelectRow(selected, TRUE);
        RightClick(grid, at);
        EXPECT_EQ(grid.GetSelectedRow(), selected) << at.x << "," << at.y;
        EXPECT_EQ(grid.HitTestRow(at), -1) << at.x << "," << at.y;
    }
}

TEST_F(ResultGrid, NothingEditsACell) {
    FillThree();
    const POINT at = CellPoint(grid, 1, 1);
    const std::u16string before = grid.GetItemText(grid.GetModel().GetShownRow(1), 1);
    auto childCount = [this] {
        int n = 0;
        ::EnumChildWindows(grid, &CountChild, reinterpret_cast<LPARAM>(&n));
        return n;
    };
    const int children = childCount();
    ::SendMessageW(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Pump();
    gridtest::Type(grid, L"typed");
    gridtest::Key(grid, VK_F2);
    gridtest::Key(grid, VK_DELETE);
    gridtest::Key(grid, VK_BACK);
    if (::OpenClipboard(grid)) {
        ::EmptyClipboard();
        // 16 bytes hold "pasted" and its terminator in UTF-16: 7 characters of 2 bytes make 14.
        HGLOBAL text = ::GlobalAlloc(GMEM_MOVEABLE, 16);
        wcscpy(static_cast<wchar_t*>(::GlobalLock(text)), L"pasted");
        ::GlobalUnlock(text);
        ::SetClipboardData(CF_UNICODETEXT, text);
        ::CloseClipboard();
    }
    // Edit messages go to the grid itself, not to any filter box.
    for (UINT message : {WM_PASTE, WM_CUT, WM_CLEAR, WM_UNDO}) ::SendMessageW(grid, message, 0, 0);
    Pump();
    EXPECT_EQ(childCount(), children);
    EXPECT_EQ(grid.GetItemText(grid.GetModel().GetShownRow(1), 1), before);
    for (int r = 0; r < 3; ++r) {
        // No cell of the three model rows may contain the typed text.
        for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.GetModel().GetText(r, c).find(u"typed"), std::u16string::npos);
    }
    EXPECT_EQ(grid.GetRowCount(), 3);
}

TEST_F(ResultGrid, EmptyingKeepsSortAndFiltersAndDropsTheSelection) {
    FillThree();
    LeftClick(grid, HeaderPoint(grid, kDisplayName));
    ::SetWindowTextW(grid.GetFilterBox(2), L"smtp");
    Pump();
    LeftClick(grid, CellPoint(grid, 0, 0));
    ASSERT_NE(grid.GetSelectedRow(), kit::GridModel::kNone);
    grid.RemoveAll();
    // The empty grid is repainted before the checks.
    grid.Invalidate(TRUE);
    Pump();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetSelectedRow(), kit::GridModel::kNone);
    EXPECT_EQ(grid.GetSortColumn(), kDisplayName);
    EXPECT_EQ(grid.GetFilterText(2), u"smtp");
    FillThree();
    // The same three rows come back sorted by display name, and the kept "smtp" filter still hides
    // the "EX" row, leaving two in case-insensitive order.
    EXPECT_EQ(ShownColumn(grid, kDisplayName), (std::vector<std::u16string>{u"anna Smith", u"Bob Stone"}));
}

}  // namespace
