// The grid's rows as other code adds, counts, reads and removes them. Rows
// from another thread wait in the inbox until the grid's thread takes them.
#include "kit/grid/GridCtrl.h"

namespace kit {

int GridCtrl::AddRow(GridRow* row, BOOL recalcLayout) {
    if (!row) return -1;
    std::vector<std::u16string_view> texts(static_cast<std::size_t>(row->GetItemCount()));
    for (int k = 0; k < row->GetItemCount(); ++k) texts[static_cast<std::size_t>(k)] = row->GetItem(k)->GetValue();
    // Another thread's row waits for the grid's thread: no message per row.
    const int id = m_inbox.Add(texts.data(), static_cast<int>(texts.size()));
    delete row;
    const bool gridThread = m_threadId == 0 || ::GetCurrentThreadId() == m_threadId;
    if (gridThread) TakeWaitingRows();
    if (recalcLayout && m_hWnd && !m_layoutPosted.exchange(true)) {
        // One pass for every row added before it runs.
        PostMessage(LayoutMessage());
    }
    return id;
}

void GridCtrl::TakeWaitingRows() {
    if (m_inbox.MoveInto(m_model) > 0) {
        m_lastAddTick = m_clock();
        m_rowsTaken = true;
    }
}

int GridCtrl::GetRowCount(BOOL) const { return m_inbox.Count(); }

void GridCtrl::RemoveAll() {
    if (RunOnGridThread([&] { RemoveAll(); })) return;
    m_inbox.Clear();
    m_model.RemoveAll();
    m_layout.firstRow = 0;
    AdjustLayout();
}

std::u16string GridCtrl::GetItemText(int rowId, int column) const {
    std::u16string text;
    if (RunOnGridThread([&] { text = GetItemText(rowId, column); })) return text;
    const_cast<GridCtrl*>(this)->TakeWaitingRows();
    return std::u16string(m_model.GetText(rowId, column));
}

void GridCtrl::SetItemText(int rowId, int column, const std::u16string& text, BOOL redraw) {
    if (RunOnGridThread([&] { SetItemText(rowId, column, text, redraw); })) return;
    TakeWaitingRows();
    m_model.SetText(rowId, column, text);
    if (redraw) AdjustLayout();
}

}  // namespace kit
