// Rows on their way into a grid. Any thread appends a row whole under a
// short lock; the grid's own thread moves every waiting row into its model
// at once, so the model (what is painted, filtered and selected) is only
// ever touched by that thread and a row is never seen half added. It also
// keeps the grid's row count, the waiting rows included, for every thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace kit {

class GridModel;

class GridRowInbox {
public:
    // Appends a row's cell texts; returns its id, the rows counted before it.
    int Add(const std::u16string_view* texts, int count);
    // Moves every waiting row into the model, in order; returns how many.
    std::size_t MoveInto(GridModel& model);
    // Drops the waiting rows and starts counting again (the grid was emptied).
    void Clear();
    // Every row added since the last Clear, the waiting ones included.
    int Count() const;
    bool HasWaiting() const;

private:
    struct Batch {
        std::vector<char16_t> text;             // every cell's text back to back
        std::vector<std::uint32_t> cellEnds;    // where each cell's text ends
        std::vector<std::uint32_t> rowCells;    // cells in each row
        void Clear();
    };

    mutable std::mutex m_lock;
    Batch m_waiting;
    Batch m_spare;  // the moved batch's storage, reused for the next
    int m_count = 0;
};

}  // namespace kit
