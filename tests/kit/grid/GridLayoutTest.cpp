/*
 * Unit tests for the grid's geometry object, built directly with no window. EightColumns sets a
 * 20-pixel header band, a 22-pixel filter band, a 30-pixel row header and 18-pixel rows, so rows
 * begin at y 42 and columns at x 30 minus scrollX. Each test adjusts scrollX, firstRow, rowCount
 * or the sizes, then checks HitTest, the rectangle getters, the page measures and Clamp against
 * numbers worked out from those sizes. A last test covers GridRow's cells, one per column.
 */
#include "kit/grid/GridLayout.h"

#include <gtest/gtest.h>

#include "kit/grid/GridRow.h"

namespace {

using kit::GridArea;
using kit::GridLayout;

// The columns add up to 1550 pixels, wider than the 770 pixels beside the row header.
GridLayout EightColumns() {
    GridLayout layout;
    layout.headerHeight = 20;
    layout.filterHeight = 22;
    layout.rowHeaderWidth = 30;
    layout.rowHeight = 18;
    layout.clientWidth = 800;
    // The 185 pixels below the bands hold ten 18-pixel rows and 5 pixels of an eleventh.
    layout.clientHeight = 42 + 10 * 18 + 5;  // ten whole rows and a part
    layout.columnWidths = {200, 200, 200, 150, 200, 200, 200, 200};
    layout.rowCount = 1000;
    return layout;
}

// One probe: a point, with the area, column and shown position expected there, and -1 where none
// applies.
struct HitCase {
    int x, y;
    GridArea area;
    int column;
    int position;
};

TEST(GridLayout, TellsWhatLiesUnderAPoint) {
    GridLayout layout = EightColumns();
    // Column 0 spans x 30 to 230, so 229 and 231 both hit its divider while 233 is column 1's
    // header. The filter band at y 25 has no divider, so 231 there is column 1's filter. x 650 is
    // 620 into the columns, inside column 3 (600 to 750). x 799 at y 222 falls in column 4 and the
    // partly shown row 10. x 800 equals the client width and is outside.
    const HitCase cases[] = {
        {5, 5, GridArea::kCorner, -1, -1},
        {31, 5, GridArea::kHeader, 0, -1},
        {229, 5, GridArea::kHeaderDivider, 0, -1},
        {231, 5, GridArea::kHeaderDivider, 0, -1},
        {233, 5, GridArea::kHeader, 1, -1},
        {5, 25, GridArea::kClearFilters, -1, -1},
        {231, 25, GridArea::kFilter, 1, -1},
        {5, 42, GridArea::kRowHeader, -1, 0},
        {29, 59, GridArea::kRowHeader, -1, 0},
        {30, 60, GridArea::kCell, 0, 1},
        {650, 42 + 9 * 18, GridArea::kCell, 3, 9},
        {799, 42 + 10 * 18, GridArea::kCell, 4, 10},
        {-1, 50, GridArea::kNothing, -1, -1},
        {800, 50, GridArea::kNothing, -1, -1},
    };
    for (const HitCase& c : cases) {
        const kit::GridHit hit = layout.HitTest(c.x, c.y);
        EXPECT_EQ(hit.area, c.area) << c.x << "," << c.y;
        EXPECT_EQ(hit.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(hit.position, c.position) << c.x << "," << c.y;
    }
}

TEST(GridLayout, FindsNoRowBelowTheLastOneOrPastTheLastColumn) {
    GridLayout layout = EightColumns();
    layout.rowCount = 3;
    // Rows 0 to 2 fill y 42 to 95, so y 96 is below the last row.
    EXPECT_EQ(layout.HitTest(100, 42 + 2 * 18 + 17).position, 2);
    EXPECT_EQ(layout.HitTest(100, 42 + 3 * 18).area, GridArea::kBelowRows);
    layout.columnWidths = {100, 100};
    EXPECT_EQ(layout.HitTest(500, 5).area, GridArea::kNothing);
    // Right of the last column a row still reports a cell and its position, but with column -1.
    const kit::GridHit right = layout.HitTest(500, 50);
    EXPECT_EQ(right.area, GridArea::kCell);
    EXPECT_EQ(right.column, -1);
    EXPECT_EQ(right.position, 0);
}

TEST(GridLayout, ScrollingMovesColumnsAndRows) {
    GridLayout layout = EightColumns();
    layout.scrollX = 250;
    layout.firstRow = 100;
    // 30 - 250 = -220, so column 1 starts at -20 and ends at 180.
    EXPECT_EQ(layout.ColumnLeft(0), -220);
    EXPECT_EQ(layout.HeaderRect(1), (kit::GridRect{-20, 0, 180, 20}));
    EXPECT_EQ(layout.FilterRect(1), (kit::GridRect{-20, 20, 180, 42}));
    // x 40 is 260 pixels into the scrolled columns, inside column 1, and y 97 is three rows below
    // firstRow 100.
    const kit::GridHit hit = layout.HitTest(40, 42 + 18 * 3 + 1);
    EXPECT_EQ(hit.column, 1);
    EXPECT_EQ(hit.position, 103);
    // The row header stays in place, so the column under it is not hit.
    EXPECT_EQ(layout.HitTest(10, 50).area, GridArea::kRowHeader);
    // A row above firstRow gets an empty rectangle; a visible row spans the full client width, row
    // header included.
    EXPECT_EQ(layout.RowRect(99), (kit::GridRect{}));
    EXPECT_EQ(layout.RowRect(100), (kit::GridRect{0, 42, 800, 60}));
    EXPECT_EQ(layout.CellRect(101, 2), (kit::GridRect{180, 60, 380, 78}));
}

TEST(GridLayout, KeepsScrollPositionsInRange) {
    GridLayout layout = EightColumns();
    // RowsPerPage counts whole rows (185 / 18 = 10) and RowsTouched adds the partial one.
    // MaxFirstRow is 1000 - 10, and MaxScrollX is the 1550 pixels of columns minus the 770
    // visible.
    EXPECT_EQ(layout.RowsPerPage(), 10);
    EXPECT_EQ(layout.RowsTouched(), 11);
    EXPECT_EQ(layout.MaxFirstRow(), 990);
    EXPECT_EQ(layout.MaxScrollX(), 1550 - 770);
    layout.firstRow = 5000;
    layout.scrollX = -3;
    layout.Clamp();
    EXPECT_EQ(layout.firstRow, 990);
    EXPECT_EQ(layout.scrollX, 0);

    layout.rowCount = 4;
    layout.clientWidth = 2000;
    layout.firstRow = 3;
    layout.scrollX = 10;
    // With four rows and a wide window both limits fall to zero, and Clamp pulls the values down
    // to them.
    layout.Clamp();
    EXPECT_EQ(layout.firstRow, 0);
    EXPECT_EQ(layout.scrollX, 0);

    layout.clientHeight = 10;  // smaller than the header: still one row a page
    // RowsPerPage never drops below one, while RowsTouched reports no rows.
    EXPECT_EQ(layout.RowsPerPage(), 1);
    EXPECT_EQ(layout.RowsTouched(), 0);
}

TEST(GridLayout, BringsARowIntoViewWithTheLeastMove) {
    GridLayout layout = EightColumns();
    layout.firstRow = 50;
    // Rows 50 to 59 are on the page and leave firstRow alone. Row 60 becomes the last row (51),
    // row 10 becomes the first, and 999 clamps to MaxFirstRow.
    EXPECT_EQ(layout.FirstRowShowing(55), 50);
    EXPECT_EQ(layout.FirstRowShowing(59), 50);
    EXPECT_EQ(layout.FirstRowShowing(60), 51);
    EXPECT_EQ(layout.FirstRowShowing(10), 10);
    EXPECT_EQ(layout.FirstRowShowing(999), 990);
}

TEST(GridRow, HasOneEmptyCellPerColumnAndNoneOutside) {
    kit::GridRow row(8);
    EXPECT_EQ(row.GetItemCount(), 8);
    for (int k = 0; k < 8; ++k) {
        ASSERT_NE(row.GetItem(k), nullptr);
        EXPECT_EQ(row.GetItem(k)->GetValue(), u"");
    }
    // Out-of-range indexes, including any index on a zero-cell row, give null rather than a cell.
    EXPECT_EQ(row.GetItem(-1), nullptr);
    EXPECT_EQ(row.GetItem(8), nullptr);
    row.GetItem(3)->SetValue(u"SMTP", TRUE);
    EXPECT_EQ(row.GetItem(3)->GetValue(), u"SMTP");
    EXPECT_EQ(kit::GridRow(0).GetItem(0), nullptr);
}

}  // namespace
