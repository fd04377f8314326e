// The kit's grid window under Wine: settings it refuses, the layout pass,
// rows from another thread, the keyboard, scrolling, texts of any shape,
// and the grid view in a frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "FwTestIds.h"
#include "GridTestSupport.h"
#include "fw/FrameWnd.h"
#include "kit/grid/CaseFold.h"
#include "kit/grid/GridView.h"

namespace {

using gridtest::CellPoint;
using gridtest::Key;
using gridtest::Pump;

// Counts the grid's own messages as they arrive.
class CountingGrid : public kit::GridCtrl {
public:
    // Bumps a counter when the message equals LayoutMessage() or CallMessage(), then always
    // forwards to the base procedure, so the grid behaves as before while tests count how many of
    // each arrived.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == LayoutMessage()) ++layoutPasses;
        if (message == CallMessage()) ++calls;
        return kit::GridCtrl::WindowProc(message, wParam, lParam);
    }
    // Number of LayoutMessage() arrivals; the batch test expects 250 added rows to cost exactly
    // one.
    int layoutPasses = 0;
    // Number of CallMessage() arrivals; the threaded test expects none while another thread adds
    // 400 rows and reads the count.
    int calls = 0;
};

// A 900 by 500 host with a grid filling its client area, eight 150-pixel columns (1200 pixels plus
// the row header, so wider than the window) and a filter box on every column.
class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create(900, 500));
        RECT client;
        host.GetClientRect(&client);
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1));
        grid.EnableHeader(TRUE, kit::kGridHeaderSort);
        grid.EnableRowHeader(TRUE, 0xFFFFFFFF, 30);
        // Read-only has to come before whole-row selection, because SetWholeRowSel fails on an
        // editable grid, as the WholeRowSelectionNeedsAReadOnlyGrid test shows.
        grid.SetReadOnly(TRUE);
        grid.SetWholeRowSel(TRUE);
        grid.SetSingleSel(TRUE);
        const wchar_t* titles[] = {L"One", L"Two", L"Three", L"Four", L"Five", L"Six", L"Seven", L"Eight"};
        std::vector<int> all;
        for (int c = 0; c < 8; ++c) {
            grid.InsertColumn(c, titles[c], 150);
            all.push_back(c);
        }
        // The third argument is FALSE here; the filter-box test ties TRUE in that place to
        // IsFilterCaseSensitive. The list names all eight columns, so each one gets a box.
        grid.EnableFilterBar(TRUE, L"<Filter>", FALSE, all);
        // Runs the grid's queued messages so each test starts from a laid-out grid.
        Pump();
    }

    gridtest::Host host;
    CountingGrid grid;
};

TEST(GridSettings, WholeRowSelectionNeedsAReadOnlyGrid) {
    gridtest::Host host;
    ASSERT_TRUE(host.Create(300, 200));
    kit::GridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 200}, &host, 1));
    // On a grid that is not read-only the call reports failure and the setting stays off, rather
    // than being kept for later.
    EXPECT_FALSE(grid.SetWholeRowSel(TRUE));
    EXPECT_FALSE(grid.IsWholeRowSel());
    grid.SetReadOnly(TRUE);
    EXPECT_TRUE(grid.SetWholeRowSel(TRUE));
    EXPECT_TRUE(grid.IsWholeRowSel());
}

TEST(GridSettings, FilterBoxesOnlyForTheColumnsListed) {
    gridtest::Host host;
    ASSERT_TRUE(host.Create(600, 300));
    kit::GridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 300}, &host, 1));
    for (int c = 0; c < 3; ++c) grid.InsertColumn(c, L"Column", 120);
    // Boxes go to columns 0 and 2 only, and TRUE makes filtering case-sensitive, as the next
    // checks confirm.
    grid.EnableFilterBar(TRUE, L"type here", TRUE, {0, 2});
    Pump();
    EXPECT_NE(grid.GetFilterBox(0), nullptr);
    EXPECT_EQ(grid.GetFilterBox(1), nullptr);
    EXPECT_NE(grid.GetFilterBox(2), nullptr);
    EXPECT_TRUE(grid.GetModel().IsFilterCaseSensitive());
    gridtest::AddRows(grid, {{u"Alpha", u"x", u"Beta"}, {u"alpha", u"y", u"beta"}});
    // Rows must be placed before filtering, or the shown list would still be empty.
    gridtest::PumpUntilPlaced(grid);
    ::SetWindowTextW(grid.GetFilterBox(0), L"alpha");
    Pump();
    // Case-sensitive, so Alpha fails the filter and only the second row stays; its column 1 holds
    // y.
    EXPECT_EQ(gridtest::ShownColumn(grid, 1), (std::vector<std::u16string>{u"y"}));
}

TEST_F(Grid, RowsAddedTogetherShareOneLayoutPass) {
    gridtest::AddRows(grid, gridtest::CacheRows(250));
    EXPECT_EQ(grid.GetRowCount(), 250);
    // AddRows leaves the rows waiting: the row count includes them at once, but none is shown
    // until the posted layout pass runs.
    EXPECT_EQ(grid.GetModel().GetShownCount(), 0);
    Pump();
    // All 250 rows went in on a single layout pass, not one pass per row.
    EXPECT_EQ(grid.layoutPasses, 1);
    EXPECT_EQ(grid.GetModel().GetShownCount(), 250);
    // Without the layout flag no pass is asked for.
    kit::GridRow* row = grid.CreateRow(8);
    EXPECT_EQ(grid.AddRow(row, FALSE), 250);
    Pump();
    EXPECT_EQ(grid.layoutPasses, 1);
    EXPECT_EQ(grid.GetModel().GetShownCount(), 250);
    // AdjustLayout places the waiting row directly, with no message.
    grid.AdjustLayout();
    EXPECT_EQ(grid.GetModel().GetShownCount(), 251);
}

TEST_F(Grid, RowsFromAnotherThreadWaitWholeAndTheGridsThreadTakesThem) {
    const auto rows = gridtest::CacheRows(400, 7);
    // A sort and a filter in force while the rows come in.
    gridtest::LeftClick(grid, gridtest::HeaderPoint(grid, 1));
    std::atomic<bool> done{false};
    int counted = -1;
    int columns = -1;
    std::vector<int> ids;
    // columns, counted and ids are read by the test thread only after join, which orders the
    // worker's writes before those reads.
    std::thread worker([&] {
        columns = grid.GetColumnCount();
        for (const auto& texts : rows) {
            kit::GridRow* row = grid.CreateRow(grid.GetColumnCount());
            for (int k = 0; k < 8; ++k) row->GetItem(k)->SetValue(texts[k], TRUE);
            // With TRUE a layout pass is asked for; ids come back in call order, which the loop
            // after join checks as 0 to 399.
            ids.push_back(grid.AddRow(row, TRUE));
            grid.Invalidate(TRUE);
        }
        counted = grid.GetRowCount(FALSE);
        done = true;
    });
    // Meanwhile the user types in a filter box and the grid paints.
    int typed = 0;
    // Pumps in short spells until the worker finishes, so paints and layout passes interleave with
    // the additions.
    while (!done) {
        Pump(5);
        // Edits fire once the grid holds more than 100, 200 and 300 rows, setting smtp, then
        // empty, then smtp again; the filter is still smtp when the loop ends, which is why it is
        // cleared after join.
        if (typed < 3 && grid.GetRowCount() > 100 * (typed + 1)) {
            ::SetWindowTextW(grid.GetFilterBox(2), typed % 2 ? L"" : L"smtp");
            ++typed;
        }
    }
    worker.join();
    gridtest::PumpUntilPlaced(grid);
    EXPECT_EQ(columns, 8);
    EXPECT_EQ(counted, 400);
    EXPECT_EQ(grid.calls, 0);  // no message per row, none for the count
    ASSERT_EQ(ids.size(), 400u);
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(ids[i], i);
        ASSERT_EQ(grid.GetItemText(i, 0), rows[i][0]);
    }
    ::SetWindowTextW(grid.GetFilterBox(2), L"");
    Pump();
    // With the filter cleared all 400 rows must show, in ascending folded order of column 1 from
    // the sort set before the worker started.
    const auto names = gridtest::ShownColumn(grid, 1);
    ASSERT_EQ(names.size(), 400u);
    for (std::size_t i = 1; i < names.size(); ++i) {
        ASSERT_LE(kit::FoldCase(names[i - 1]), kit::FoldCase(names[i])) << i;
    }
}

TEST_F(Grid, KeysMoveTheOneSelectedRow) {
    gridtest::AddRows(grid, gridtest::CacheRows(200));
    gridtest::PumpUntilPlaced(grid);
    grid.SetFocus();
    // The page size is taken from the laid-out grid, so the expected positions hold for any window
    // height.
    const int page = grid.GetLayout().RowsPerPage();
    const kit::GridModel& model = grid.GetModel();
    Key(grid, VK_DOWN);
    // With nothing selected, the first Down selects position 0 rather than 1.
    EXPECT_EQ(model.GetSelectedPosition(), 0);
    Key(grid, VK_DOWN);
    Key(grid, VK_DOWN);
    EXPECT_EQ(model.GetSelectedPosition(), 2);
    Key(grid, VK_UP);
    EXPECT_EQ(model.GetSelectedPosition(), 1);
    Key(grid, VK_NEXT);
    // Page Down moves the selection one page on from position 1.
    EXPECT_EQ(model.GetSelectedPosition(), 1 + page);
    Key(grid, VK_END);
    EXPECT_EQ(model.GetSelectedPosition(), 199);
    // End scrolls so the last row sits at the bottom of the page: with 200 rows the first shown
    // row is 200 minus a page.
    EXPECT_EQ(grid.GetLayout().firstRow, 200 - page);
    Key(grid, VK_PRIOR);
    EXPECT_EQ(model.GetSelectedPosition(), 199 - page);
    Key(grid, VK_HOME);
    EXPECT_EQ(model.GetSelectedPosition(), 0);
    EXPECT_EQ(grid.GetLayout().firstRow, 0);
    // Shift held: still one row.
    ::SendMessageW(grid, WM_KEYDOWN, VK_SHIFT, 1);
    // Shift is held while Down is pressed, yet single selection keeps one selected row, now at
    // position 1.
    Key(grid, VK_DOWN);
    ::SendMessageW(grid, WM_KEYUP, VK_SHIFT, 0xC0000001);
    EXPECT_EQ(model.GetSelectedPosition(), 1);
    // The grid asks for arrow keys, so a dialog passes them on instead of moving focus with them.
    EXPECT_EQ(::SendMessageW(grid, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(Grid, ScrollsByBarWheelAndThumbBothWays) {
    gridtest::AddRows(grid, gridtest::CacheRows(1000));
    gridtest::PumpUntilPlaced(grid);
    const kit::GridLayout& layout = grid.GetLayout();
    SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(::GetScrollInfo(grid, SB_VERT, &si));
    // 1000 rows give a range of 0 to 999 and a page of RowsPerPage rows.
    EXPECT_EQ(si.nMax, 999);
    EXPECT_EQ(static_cast<int>(si.nPage), layout.RowsPerPage());
    ::SendMessageW(grid, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(layout.firstRow, 1);
    ::SendMessageW(grid, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(layout.firstRow, 1 + layout.RowsPerPage());
    ::SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    // One wheel notch up (positive delta) moves three rows back: 1 + page - 3 = page - 2.
    EXPECT_EQ(layout.firstRow, layout.RowsPerPage() - 2);
    ::SendMessageW(grid, WM_VSCROLL, SB_BOTTOM, 0);
    // Bottom leaves the last page showing, so the first row is 1000 minus a page.
    EXPECT_EQ(layout.firstRow, 1000 - layout.RowsPerPage());
    ::GetScrollInfo(grid, SB_VERT, &si);
    EXPECT_EQ(si.nPos, layout.firstRow);
    // Eight columns of 150 pixels do not fit in 900: the grid scrolls sideways.
    ASSERT_GT(layout.MaxScrollX(), 0);
    const int firstLeft = layout.ColumnLeft(1);
    ::SendMessageW(grid, WM_HSCROLL, SB_LINERIGHT, 0);
    // One line right moves every column 20 pixels to the left.
    EXPECT_EQ(layout.ColumnLeft(1), firstLeft - 20);
    ::SendMessageW(grid, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(layout.scrollX, layout.MaxScrollX());
    // The filter boxes move with their columns.
    RECT box;
    ::GetWindowRect(grid.GetFilterBox(7), &box);
    POINT at = {box.left, box.top};
    grid.ScreenToClient(&at);
    // Box 7 sits 3 pixels right of its filter rectangle and follows it after the sideways scroll.
    EXPECT_EQ(at.x, layout.FilterRect(7).left + 3);
    // A click on a row scrolled into view selects it there.
    gridtest::LeftClick(grid, CellPoint(grid, layout.firstRow + 2, 7));
    // The position counts from the top of all shown rows, not from the first visible one.
    EXPECT_EQ(grid.GetModel().GetSelectedPosition(), layout.firstRow + 2);
}

TEST_F(Grid, ColumnsWidenByDraggingTheHeaderEdge) {
    // Column 0's header; the press at right - 1 lands on its dividing edge.
    const kit::GridRect header = grid.GetLayout().HeaderRect(0);
    const int y = header.Height() / 2;
    ::SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(header.right - 1, y));
    ::SendMessageW(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(header.right + 39, y));
    ::SendMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(header.right + 39, y));
    Pump();
    // Dragging the edge 40 pixels right widens the 150-pixel column to 190.
    EXPECT_EQ(grid.GetColumnWidth(0), 190);
    // A drag on the divider does not count as a header click, so no sort starts.
    EXPECT_EQ(grid.GetSortColumn(), kit::GridModel::kNone);
}

TEST_F(Grid, TextsOfAnyLengthAndScriptStayWholeAndFilterAsStored) {
    std::u16string longText(100000, u'x');
    // NEEDL sits at offset 50000 of a 100000-unit text, so the last filter must match far from
    // either end.
    longText.replace(50000, 5, u"NEEDL");
    gridtest::AddRows(grid, {
        {u"line1\r\nline2\ttab", u"\u0410\u043D\u043D\u0430 \u03A3\u03BF\u03C6\u03AF\u03B1", u"\u05E9\u05DC\u05D5\u05DD",
         u"\u4E2D\u6587 \U0001F600", longText, std::u16string(u"nul\0here", 8), u"", u""},
        {u"plain", u"Bob", u"", u"", u"", u"", u"", u""},
    });
    gridtest::PumpUntilPlaced(grid);
    grid.RedrawWindow();
    Pump();
    EXPECT_EQ(grid.GetItemText(0, 0), u"line1\r\nline2\ttab");
    EXPECT_EQ(grid.GetItemText(0, 4), longText);
    // The explicit length 8 keeps the embedded NUL; without it the literal would stop before it.
    EXPECT_EQ(grid.GetItemText(0, 5), std::u16string(u"nul\0here", 8));
    // Each filter is checked alone, because the previous one is emptied before the next is set.
    // This one spans the stored line break and differs in case, yet row 0 passes.
    grid.SetFilterText(0, u"1\r\nLINE");
    Pump();
    EXPECT_EQ(grid.GetModel().GetShownCount(), 1);
    grid.SetFilterText(0, u"");
    grid.SetFilterText(1, u"\u0430\u043D\u043D\u0410");
    Pump();
    EXPECT_EQ(grid.GetModel().GetShownCount(), 1);
    grid.SetFilterText(1, u"");
    // Lower-case needl finds the upper-case NEEDL in the long text.
    grid.SetFilterText(4, u"needl");
    Pump();
    EXPECT_EQ(grid.GetModel().GetShownCount(), 1);
}

// A view of the program's kind: its grid from the factory.
class TestGridView : public kit::GridView {
    // Lets the frame create the view from FW_RUNTIME_CLASS(TestGridView) in the test below.
    FW_DECLARE_DYNCREATE(TestGridView)
protected:
    // The view calls this to make its grid. Returning a CountingGrid lets the test confirm that
    // the factory's object is the one in use, and made counts the calls.
    kit::GridCtrl* CreateGridControl() override {
        auto* grid = new CountingGrid;
        ++made;
        return grid;
    }

public:
    // Shared by all instances; the frame test expects exactly one call.
    static int made;
};
int TestGridView::made = 0;
FW_IMPLEMENT_DYNCREATE(TestGridView, kit::GridView)

TEST(GridView, HoldsItsGridAsItsWholeClientArea) {
    fw::FrameWnd frame;
    fw::CreateContext context;
    // The frame builds its view from this class, which is how the overridden factory gets called.
    context.m_pNewViewClass = FW_RUNTIME_CLASS(TestGridView);
    ASSERT_TRUE(frame.LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    frame.ShowWindow(SW_SHOW);
    frame.MoveWindow(0, 0, 700, 400);
    Pump();
    // The view is found as the frame's first pane child and must be a TestGridView.
    auto* view = dynamic_cast<TestGridView*>(fw::Wnd::FromHandle(frame.GetDlgItem(fw::kIdwPaneFirst)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TestGridView::made, 1);
    kit::GridCtrl* grid = view->GetGridCtrl();
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(dynamic_cast<CountingGrid*>(grid), nullptr);
    // The grid is the view's child with id 1.
    EXPECT_EQ(view->GetDlgItem(1), grid->GetSafeHwnd());
    RECT viewRect, gridRect;
    view->GetClientRect(&viewRect);
    grid->GetWindowRect(&gridRect);
    POINT topLeft = {gridRect.left, gridRect.top};
    view->ScreenToClient(&topLeft);
    // The grid starts at the view's client origin and matches its client size, so it covers the
    // whole area.
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_EQ(topLeft.y, 0);
    EXPECT_EQ(gridRect.right - gridRect.left, viewRect.right);
    EXPECT_EQ(gridRect.bottom - gridRect.top, viewRect.bottom);
    view->SetFocus();
    // Focus given to the view passes on to the grid.
    EXPECT_EQ(::GetFocus(), grid->GetSafeHwnd());
    frame.DestroyWindow();
}

}  // namespace
