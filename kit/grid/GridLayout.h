// Where the parts of a grid window lie: the column header, the filter row,
// the row header and the rows, for given sizes and scroll positions; and
// what lies under a point. Plain arithmetic, so the window only asks.
#pragma once

#include "kit/base/LayoutRect.h"

#include <vector>

namespace kit {

using GridRect = LayoutRect;

enum class GridArea {
    kNothing,        // outside every part, or the header past the last column
    kCorner,         // the header's cell above the row header
    kHeader,         // a column's header
    kHeaderDivider,  // the right edge of a column's header: drag to resize
    kClearFilters,   // the filter row's cell above the row header
    kFilter,         // a column's filter box
    kRowHeader,      // a row's header cell
    kCell,           // a row's cell (column -1: the row right of the last column)
    kBelowRows,      // the rows' area below the last row
};

struct GridHit {
    GridArea area = GridArea::kNothing;
    int column = -1;
    int position = -1;  // among the rows shown
};

class GridLayout {
public:
    // Sizes in pixels; a part switched off has size 0.
    int headerHeight = 0;
    int filterHeight = 0;
    int rowHeaderWidth = 0;
    int rowHeight = 1;
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<int> columnWidths;
    int rowCount = 0;  // rows shown

    // Scroll positions: pixels from the left, rows from the top.
    int scrollX = 0;
    int firstRow = 0;

    static constexpr int kDividerGrip = 3;

    int RowsTop() const { return headerHeight + filterHeight; }
    int TotalColumnsWidth() const;
    // Rows that fit whole (at least 1), and rows touched by the area.
    int RowsPerPage() const;
    int RowsTouched() const;
    int MaxFirstRow() const;
    int MaxScrollX() const;
    // Brings both scroll positions into range.
    void Clamp();
    // The first row that keeps the row at `position` in view, moving as little as possible.
    int FirstRowShowing(int position) const;

    int ColumnLeft(int column) const;
    GridRect HeaderRect(int column) const;
    GridRect FilterRect(int column) const;
    GridRect CornerRect() const { return {0, 0, rowHeaderWidth, headerHeight}; }
    GridRect ClearFiltersRect() const { return {0, headerHeight, rowHeaderWidth, RowsTop()}; }
    // The whole line of a row shown (row header included), or empty when out of view.
    GridRect RowRect(int position) const;
    GridRect CellRect(int position, int column) const;

    GridHit HitTest(int x, int y) const;

private:
    int ColumnAt(int x, bool* onDivider) const;
};

}  // namespace kit
