// The data behind a grid window: columns, rows of texts with stable ids, the
// shown order (filter first, then one sort column) and a single selected
// row, kept by its id. No window, so it builds and is tested natively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kit/grid/GridRowStore.h"

namespace kit {

class GridModel {
public:
    static constexpr int kNone = -1;

    GridModel() = default;
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // Columns. Inserting one is refused (kNone) while the grid holds rows.
    int InsertColumn(int index, std::u16string_view title, int width);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const std::u16string& GetColumnTitle(int column) const { return m_columns[column].title; }
    int GetColumnWidth(int column) const { return m_columns[column].width; }
    void SetColumnWidth(int column, int width);

    // Rows. A row's id is the number of rows held when it was added. A new
    // row waits, not shown, until the next Update places it (the layout pass).
    int AddRow(const std::u16string_view* texts, int count);
    int AddRow(std::initializer_list<std::u16string_view> texts);
    // Changes a cell and shows the change at once: the row's place in the
    // sort and the filter is worked out again.
    void SetText(int row, int column, std::u16string_view text);
    std::u16string_view GetText(int row, int column) const;
    // Every row, the ones that the filters hide and the waiting ones included.
    int GetRowCount() const { return static_cast<int>(m_store.Size()); }
    // Keeps the columns, the sort column and the filters.
    void RemoveAll();

    // The rows shown, in their order.
    bool HasWaitingRows() const { return m_placed < m_store.Size(); }
    void Update();
    int GetShownCount() const;
    int GetShownRow(int position) const;
    int FindShownPosition(int row) const;

    // One sort column at a time: a first click sorts ascending, the next
    // click on the same column reverses the order.
    void ClickSortColumn(int column);
    void Sort(int column, bool ascending);
    void ClearSort();
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortAscending() const { return m_sortAscending; }

    // A row is shown when each column's non-empty filter text occurs in its
    // cell, without regard to case. The filter is applied at every change.
    void SetFilterText(int column, std::u16string_view text);
    const std::u16string& GetFilterText(int column) const { return m_columns[column].filter; }
    bool HasFilter() const;
    void ClearFilters();
    // Matching with regard to case instead (off at first).
    void SetFilterCaseSensitive(bool caseSensitive);
    bool IsFilterCaseSensitive() const { return m_caseSensitive; }

    // Single selection by row id; kNone clears. A selected row that the
    // filter hides stays selected but has no shown position.
    void SelectRow(int row);
    int GetSelectedRow() const { return m_selected; }
    int GetSelectedPosition() const;

    // Bytes held by the model, and the part of them that is text.
    std::size_t GetMemoryUsage() const;
    std::size_t GetTextBytes() const { return m_store.TextBytes(); }

private:
    struct Column {
        std::u16string title;
        int width = 0;
        std::u16string filter;
        std::u16string foldedFilter;  // the text as it is matched
    };

    bool Passes(std::uint32_t row) const;
    std::vector<std::uint8_t> PassingRows(const std::vector<std::uint32_t>* candidates) const;
    void RebuildShown();
    void OrderChanged() { m_selectedPosition = kUnknown; }

    static constexpr int kUnknown = -2;

    GridRowStore m_store;
    std::vector<Column> m_columns;
    std::uint32_t m_placed = 0;           // rows below this id have their place
    int m_sortColumn = kNone;
    bool m_sortAscending = true;
    std::vector<std::uint32_t> m_sorted;  // placed rows in sort order, while sorted
    std::vector<std::uint32_t> m_shown;   // rows that pass the filters, while filtered
    bool m_caseSensitive = false;
    int m_selected = kNone;
    mutable int m_selectedPosition = kUnknown;
};

}  // namespace kit
