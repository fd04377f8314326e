// A row made before it joins a grid, and its cells. The scan fills the
// cells of a new row (on any thread), then hands the row to the grid, which
// takes its texts into the grid's own compact store and deletes it.
#pragma once

#include <string>
#include <vector>

#include "fw/Platform.h"

namespace kit {

class GridItem {
public:
    // The cell shows the text once its row is in a grid. The redraw flag
    // matters only to cells in a grid; a new row is not shown yet.
    void SetValue(const std::u16string& value, BOOL redraw = TRUE);
#ifdef _WIN32
    void SetValue(const wchar_t* value, BOOL redraw = TRUE);
#endif
    const std::u16string& GetValue() const { return m_value; }

private:
    std::u16string m_value;
};

class GridRow {
public:
    explicit GridRow(int cells);

    // Null for an index outside the row's cells.
    GridItem* GetItem(int index);
    const GridItem* GetItem(int index) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<GridItem> m_items;
};

}  // namespace kit
