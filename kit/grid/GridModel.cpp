/*
 * Row texts live in the store by id, with the order laid over them in layers: m_placed counts the
 * ids already placed, m_sorted holds those ids in sort order while a sort column is set, and
 * m_shown holds the ids that pass while any filter is set. GetShownRow reads from m_shown, then
 * m_sorted, then the id itself. AddRow only appends to the store, so Update or Sort must run
 * before new rows are shown. Every change that can move rows or the selection ends in
 * OrderChanged, which drops the cached selected position.
 */
#include "kit/grid/GridModel.h"

#include <algorithm>
#include <numeric>

#include "kit/grid/CaseFold.h"
#include "kit/grid/GridSort.h"

namespace kit {

int GridModel::InsertColumn(int index, std::u16string_view title, int width) {
    // Rows keep their cells by position: a column cannot be slipped in under them.
    if (m_store.Size() != 0) return kNone;
    // E.g. with a sort on column 2, inserting at index 1 moves the sort to column 3; kNone (-1) is
    // never raised, since the index is at least 0.
    index = std::clamp(index, 0, GetColumnCount());
    Column column;
    column.title = std::u16string(title);
    column.width = std::max(width, 0);
    m_columns.insert(m_columns.begin() + index, std::move(column));
    if (m_sortColumn >= index) ++m_sortColumn;
    return index;
}

void GridModel::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < GetColumnCount()) m_columns[column].width = std::max(width, 0);
}

int GridModel::AddRow(const std::u16string_view* texts, int count) {
    // Texts beyond the column count are dropped.
    return static_cast<int>(m_store.Add(texts, std::min(count, GetColumnCount())));
}

int GridModel::AddRow(std::initializer_list<std::u16string_view> texts) {
    return AddRow(texts.begin(), static_cast<int>(texts.size()));
}

std::u16string_view GridModel::GetText(int row, int column) const {
    if (row < 0 || row >= GetRowCount()) return {};
    return m_store.Get(static_cast<std::uint32_t>(row), column);
}

void GridModel::SetText(int row, int column, std::u16string_view text) {
    if (row < 0 || row >= GetRowCount()) return;
    const std::uint32_t id = static_cast<std::uint32_t>(row);
    m_store.Set(id, column, text);
    // A waiting row only changes in the store; Update places it later with its new text.
    if (id >= m_placed) return;
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        return GridRowBefore(m_store, m_sortColumn, m_sortAscending, a, b);
    };
    if (m_sortColumn != kNone) {
        // The other ids are still in order, so removing this one and inserting it at its lower
        // bound restores the sort.
        m_sorted.erase(std::find(m_sorted.begin(), m_sorted.end(), id));
        m_sorted.insert(std::lower_bound(m_sorted.begin(), m_sorted.end(), id, before), id);
    }
    if (HasFilter()) {
        // The row may or may not have been shown before. It goes back only if it passes: by the
        // sort order, or by id when unsorted, since m_shown is then in ascending id order.
        auto at = std::find(m_shown.begin(), m_shown.end(), id);
        if (at != m_shown.end()) m_shown.erase(at);
        if (Passes(id)) {
            at = m_sortColumn != kNone ? std::lower_bound(m_shown.begin(), m_shown.end(), id, before)
                                       : std::lower_bound(m_shown.begin(), m_shown.end(), id);
            m_shown.insert(at, id);
        }
    }
    OrderChanged();
}

void GridModel::RemoveAll() {
    m_store.Clear();
    // Swapping with an empty vector frees the capacity, which clear would keep.
    std::vector<std::uint32_t>().swap(m_sorted);
    std::vector<std::uint32_t>().swap(m_shown);
    m_placed = 0;
    m_selected = kNone;
    OrderChanged();
}

void GridModel::Update() {
    if (!HasWaitingRows()) return;
    // E.g. 100 placed and 103 held give the ids 100, 101 and 102.
    std::vector<std::uint32_t> added(m_store.Size() - m_placed);
    std::iota(added.begin(), added.end(), m_placed);
    m_placed = m_store.Size();
    if (m_sortColumn != kNone) {
        // The new rows are sorted before the filter removes any, so the rows left stay in order
        // for the second merge.
        SortGridRows(added, m_store, m_sortColumn, m_sortAscending);
        MergeGridRows(m_sorted, added, m_store, m_sortColumn, m_sortAscending);
    }
    if (HasFilter()) {
        added.erase(std::remove_if(added.begin(), added.end(), [this](std::uint32_t row) { return !Passes(row); }),
                    added.end());
        if (m_sortColumn != kNone) {
            MergeGridRows(m_shown, added, m_store, m_sortColumn, m_sortAscending);
        } else {
            // Unsorted, the new ids are larger than every shown one, so appending keeps m_shown in
            // id order.
            m_shown.insert(m_shown.end(), added.begin(), added.end());
        }
    }
    OrderChanged();
}

// Without a filter the shown rows are the sorted list, and without a sort
// they are the ids themselves: neither costs memory then.
int GridModel::GetShownCount() const {
    if (HasFilter()) return static_cast<int>(m_shown.size());
    return static_cast<int>(m_placed);
}

int GridModel::GetShownRow(int position) const {
    if (position < 0 || position >= GetShownCount()) return kNone;
    if (HasFilter()) return static_cast<int>(m_shown[position]);
    if (m_sortColumn != kNone) return static_cast<int>(m_sorted[position]);
    return position;
}

int GridModel::FindShownPosition(int row) const {
    // Waiting rows have no position; in a sorted or filtered list the search is linear.
    if (row < 0 || static_cast<std::uint32_t>(row) >= m_placed) return kNone;
    const std::vector<std::uint32_t>* list = HasFilter() ? &m_shown : m_sortColumn != kNone ? &m_sorted : nullptr;
    if (!list) return row;
    const auto at = std::find(list->begin(), list->end(), static_cast<std::uint32_t>(row));
    return at == list->end() ? kNone : static_cast<int>(at - list->begin());
}

void GridModel::ClickSortColumn(int column) {
    // E.g. sorted on column 2 ascending: a click on 2 sorts descending, and a click on 3 sorts
    // ascending.
    Sort(column, column == m_sortColumn ? !m_sortAscending : true);
}

void GridModel::Sort(int column, bool ascending) {
    if (column < 0 || column >= GetColumnCount()) return;
    m_sortColumn = column;
    m_sortAscending = ascending;
    // A full sort places every waiting row too, not only Update.
    m_placed = m_store.Size();
    m_sorted.resize(m_placed);
    std::iota(m_sorted.begin(), m_sorted.end(), 0u);
    SortGridRows(m_sorted, m_store, m_sortColumn, m_sortAscending);
    RebuildShown();
}

void GridModel::ClearSort() {
    m_sortColumn = kNone;
    std::vector<std::uint32_t>().swap(m_sorted);
    RebuildShown();
}

bool GridModel::HasFilter() const {
    // Looks at the raw filter texts; a column with an empty filter does not count.
    return std::any_of(m_columns.begin(), m_columns.end(), [](const Column& c) { return !c.filter.empty(); });
}

bool GridModel::Passes(std::uint32_t row) const {
    for (int c = 0; c < GetColumnCount(); ++c) {
        const std::u16string& needle = m_columns[c].foldedFilter;
        // A column without a filter lets every row through, so a row passes when no column is
        // filtered.
        if (needle.empty()) continue;
        const std::u16string_view text = m_store.Get(row, c);
        // The needle is already folded when matching ignores case, so only the cell text needs
        // folding here.
        if (m_caseSensitive ? text.find(needle) == std::u16string_view::npos : !ContainsFolded(text, needle)) {
            return false;
        }
    }
    return true;
}

// Rows are tested in id order, which is their order in memory, and only
// then taken in the sort order: walking a million texts in sorted order
// would miss the cache at every row.
std::vector<std::uint8_t> GridModel::PassingRows(const std::vector<std::uint32_t>* candidates) const {
    // Indexed by id over the placed rows; with candidates, only those ids start as 1.
    std::vector<std::uint8_t> passes(m_placed, candidates ? 0 : 1);
    if (candidates) {
        for (std::uint32_t row : *candidates) passes[row] = 1;
    }
    for (std::uint32_t row = 0; row < m_placed; ++row) {
        if (passes[row] && !Passes(row)) passes[row] = 0;
    }
    return passes;
}

void GridModel::RebuildShown() {
    m_shown.clear();
    if (HasFilter()) {
        const std::vector<std::uint8_t> passes = PassingRows(nullptr);
        if (m_sortColumn != kNone) {
            for (std::uint32_t row : m_sorted) {
                if (passes[row]) m_shown.push_back(row);
            }
        } else {
            for (std::uint32_t row = 0; row < m_placed; ++row) {
                if (passes[row]) m_shown.push_back(row);
            }
        }
    } else {
        // Unfiltered, GetShownRow never reads m_shown, so its memory is released.
        m_shown.shrink_to_fit();
    }
    OrderChanged();
}

void GridModel::SetFilterText(int column, std::u16string_view text) {
    if (column < 0 || column >= GetColumnCount()) return;
    Column& c = m_columns[column];
    // The raw texts are compared, so a retyped identical filter costs nothing.
    if (c.filter == text) return;
    const bool wasFiltered = HasFilter();
    std::u16string folded = m_caseSensitive ? std::u16string(text) : FoldCase(text);
    // A typed character only narrows the filter: the rows shown so far are
    // the only ones that can still pass.
    const bool narrows = wasFiltered && folded.find(c.foldedFilter) != std::u16string::npos;
    c.filter = std::u16string(text);
    c.foldedFilter = std::move(folded);
    if (narrows) {
        const std::vector<std::uint8_t> passes = PassingRows(&m_shown);
        // remove_if keeps the order of the rows that stay, so the sort order still holds.
        m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(), [&](std::uint32_t row) { return !passes[row]; }),
                      m_shown.end());
        OrderChanged();
    } else {
        RebuildShown();
    }
}

void GridModel::ClearFilters() {
    for (Column& c : m_columns) {
        c.filter.clear();
        c.foldedFilter.clear();
    }
    RebuildShown();
}

void GridModel::SetFilterCaseSensitive(bool caseSensitive) {
    if (caseSensitive == m_caseSensitive) return;
    m_caseSensitive = caseSensitive;
    // Each needle is made again from its raw text, because the folded form depends on the mode.
    for (Column& c : m_columns) c.foldedFilter = caseSensitive ? c.filter : FoldCase(c.filter);
    RebuildShown();
}

void GridModel::SelectRow(int row) {
    // Ids out of range clear the selection; being an id, it survives sorts and filters.
    m_selected = row >= 0 && row < GetRowCount() ? row : kNone;
    OrderChanged();
}

int GridModel::GetSelectedPosition() const {
    if (m_selected == kNone) return kNone;
    // Cached: arrow keys and painting ask for it often, and finding it in a
    // sorted or filtered list is a linear search.
    if (m_selectedPosition == kUnknown) m_selectedPosition = FindShownPosition(m_selected);
    return m_selectedPosition;
}

std::size_t GridModel::GetMemoryUsage() const {
    std::size_t bytes = sizeof(*this) + m_store.MemoryUsage();
    bytes += (m_sorted.capacity() + m_shown.capacity()) * sizeof(std::uint32_t);
    for (const Column& c : m_columns) {
        // Each column counts its struct once, plus its three strings' capacity at two bytes per
        // char16_t unit.
        bytes += sizeof(Column) + (c.title.capacity() + c.filter.capacity() + c.foldedFilter.capacity()) * 2;
    }
    return bytes;
}

}  // namespace kit
