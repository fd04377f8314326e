/*
 * Computes every part of the grid from the public fields alone: rectangles and hit results are
 * worked out afresh on each call from the sizes, the column widths and the two scroll positions.
 * Columns start at the row header's right edge, shifted left by scrollX; rows start below the
 * header and the filter row, counted from firstRow. HitTest checks the same bands from top to
 * bottom.
 */
#include "kit/grid/GridLayout.h"

#include <algorithm>

namespace kit {

int GridLayout::TotalColumnsWidth() const {
    int total = 0;
    for (int w : columnWidths) total += w;
    return total;
}

// Counts whole rows only and never drops below 1; e.g. clientHeight 200, RowsTop 40 and rowHeight
// 18 give 160 / 18 = 8.
int GridLayout::RowsPerPage() const {
    const int area = clientHeight - RowsTop();
    return std::max(1, area / std::max(rowHeight, 1));
}

// Rounds up so a partly visible bottom row counts: the same sizes give (160 + 17) / 18 = 9. Gives
// 0 when the header and filter row fill the client.
int GridLayout::RowsTouched() const {
    const int area = clientHeight - RowsTop();
    if (area <= 0) return 0;
    const int h = std::max(rowHeight, 1);
    return (area + h - 1) / h;
}

int GridLayout::MaxFirstRow() const { return std::max(0, rowCount - RowsPerPage()); }

int GridLayout::MaxScrollX() const { return std::max(0, TotalColumnsWidth() - (clientWidth - rowHeaderWidth)); }

void GridLayout::Clamp() {
    firstRow = std::clamp(firstRow, 0, MaxFirstRow());
    scrollX = std::clamp(scrollX, 0, MaxScrollX());
}

// E.g. firstRow 10 and a page of 8: position 5 gives 5, position 20 gives 13 so that it becomes
// the bottom row, and position 12 leaves 10.
int GridLayout::FirstRowShowing(int position) const {
    if (position < firstRow) return position;
    const int page = RowsPerPage();
    if (position >= firstRow + page) return position - page + 1;
    return firstRow;
}

int GridLayout::ColumnLeft(int column) const {
    int x = rowHeaderWidth - scrollX;
    // A column past the last one gives the right edge of the last column.
    for (int c = 0; c < column && c < static_cast<int>(columnWidths.size()); ++c) x += columnWidths[c];
    return x;
}

GridRect GridLayout::HeaderRect(int column) const {
    const int left = ColumnLeft(column);
    return {left, 0, left + columnWidths[column], headerHeight};
}

GridRect GridLayout::FilterRect(int column) const {
    const int left = ColumnLeft(column);
    return {left, headerHeight, left + columnWidths[column], RowsTop()};
}

GridRect GridLayout::RowRect(int position) const {
    if (position < firstRow || position >= rowCount) return {};
    const int top = RowsTop() + (position - firstRow) * rowHeight;
    if (top >= clientHeight) return {};
    return {0, top, clientWidth, top + rowHeight};
}

GridRect GridLayout::CellRect(int position, int column) const {
    GridRect row = RowRect(position);
    if (row.Height() == 0) return {};
    const int left = ColumnLeft(column);
    return {left, row.top, left + columnWidths[column], row.bottom};
}

// Gives -1 past the last column; onDivider is only ever set to true, so callers start it at false.
int GridLayout::ColumnAt(int x, bool* onDivider) const {
    int left = rowHeaderWidth - scrollX;
    for (int c = 0; c < static_cast<int>(columnWidths.size()); ++c) {
        // E.g. a right edge at 100 grips x from 97 to 102; the rowHeaderWidth test stops an edge
        // that is scrolled under the row header from being grabbed.
        const int right = left + columnWidths[c];
        // The grip straddles the edge, and wins over the next column's first pixels.
        if (onDivider && x >= right - kDividerGrip && x < right + kDividerGrip && x >= rowHeaderWidth) {
            *onDivider = true;
            return c;
        }
        if (x >= left && x < right) return c;
        left = right;
    }
    return -1;
}

GridHit GridLayout::HitTest(int x, int y) const {
    GridHit hit;
    if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight) return hit;
    if (y < headerHeight) {
        if (x < rowHeaderWidth) {
            hit.area = GridArea::kCorner;
            return hit;
        }
        bool onDivider = false;
        hit.column = ColumnAt(x, &onDivider);
        if (hit.column >= 0) hit.area = onDivider ? GridArea::kHeaderDivider : GridArea::kHeader;
        return hit;
    }
    if (y < RowsTop()) {
        if (x < rowHeaderWidth) {
            hit.area = GridArea::kClearFilters;
            return hit;
        }
        hit.column = ColumnAt(x, nullptr);
        if (hit.column >= 0) hit.area = GridArea::kFilter;
        return hit;
    }
    const int position = firstRow + (y - RowsTop()) / std::max(rowHeight, 1);
    if (position >= rowCount) {
        hit.area = GridArea::kBelowRows;
        return hit;
    }
    hit.position = position;
    if (x < rowHeaderWidth) {
        hit.area = GridArea::kRowHeader;
        return hit;
    }
    hit.area = GridArea::kCell;
    hit.column = ColumnAt(x, nullptr);
    return hit;
}

}  // namespace kit
