/*
 * Packs each added row into one waiting batch of flat text plus end offsets. MoveInto swaps that
 * batch out under the lock, so model.AddRow runs unlocked while other threads keep adding. The
 * emptied batch then comes back as the spare, so its vectors' capacity is reused.
 */
#include "kit/grid/GridRowInbox.h"

#include <utility>

#include "kit/grid/GridModel.h"

namespace kit {

void GridRowInbox::Batch::Clear()
{
    text.clear();
    cellEnds.clear();
    rowCells.clear();
}

int GridRowInbox::Add(const std::u16string_view* texts, int count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (int k = 0; k < count; ++k) {
        m_waiting.text.insert(m_waiting.text.end(), texts[k].begin(), texts[k].end());
        // Ends are cumulative over the whole batch: cells "ab" and "c" store ends 2 and 3.
        m_waiting.cellEnds.push_back(static_cast<std::uint32_t>(m_waiting.text.size()));
    }
    m_waiting.rowCells.push_back(static_cast<std::uint32_t>(count));
    // The count survives MoveInto, so ids keep rising until Clear.
    return m_count++;
}

std::size_t GridRowInbox::MoveInto(GridModel& model)
{
    Batch batch;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_waiting.rowCells.empty())
            return 0;
        batch = std::move(m_waiting);
        // Rows added during the unlocked loop below land in the spare's storage.
        m_waiting = std::move(m_spare);
        m_waiting.Clear();
    }
    std::vector<std::u16string_view> cells;
    std::size_t cell = 0;
    std::uint32_t start = 0;
    for (const std::uint32_t count : batch.rowCells) {
        cells.clear();
        for (std::uint32_t k = 0; k < count; ++k, ++cell) {
            const std::uint32_t end = batch.cellEnds[cell];
            // The views point into batch.text, which outlives every AddRow call.
            cells.emplace_back(batch.text.data() + start, end - start);
            start = end;
        }
        model.AddRow(cells.data(), static_cast<int>(cells.size()));
    }
    const std::size_t moved = batch.rowCells.size();
    std::lock_guard<std::mutex> lock(m_lock);
    m_spare = std::move(batch);
    return moved;
}

void GridRowInbox::Clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_waiting.Clear();
    m_count = 0;
}

int GridRowInbox::Count() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_count;
}

bool GridRowInbox::HasWaiting() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return !m_waiting.rowCells.empty();
}

}  // namespace kit
