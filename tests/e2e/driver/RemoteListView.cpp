/*
 * Reads item counts, cell texts and selection from a report-view list that belongs to another
 * process. Counts and states come back as plain message results. ItemText instead needs an LVITEMW
 * and a text buffer inside the list's process. It writes them into one RemoteBuffer, laid out as
 * the structure followed by the text, sends LVM_GETITEMTEXTW with the remote address and copies
 * the text back. Every message goes through Send, which gives -1 when the list is hung or takes
 * more than five seconds.
 */
#include "RemoteListView.h"

#include <commctrl.h>

namespace e2e {

namespace {

constexpr int kTextChars = 8192;
// The text starts at the structure's size rounded up to a multiple of 16, so the text never
// overlaps the structure.
constexpr size_t kTextOffset = (sizeof(LVITEMW) + 15) & ~size_t{15};
constexpr UINT kTimeoutMs = 5000;

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

}  // namespace

RemoteListView::RemoteListView(HWND list)
    : m_list(list), m_buffer(list, kTextOffset + kTextChars * sizeof(wchar_t))
{
}

int RemoteListView::ItemCount() const { return static_cast<int>(Send(m_list, LVM_GETITEMCOUNT, 0, 0)); }

int RemoteListView::ColumnCount() const
{
    auto header = reinterpret_cast<HWND>(Send(m_list, LVM_GETHEADER, 0, 0));
    // -1 is Send's failure value, not a handle, so it is treated like a missing header: one
    // column.
    if (!header || header == reinterpret_cast<HWND>(-1))
        return 1;
    LRESULT count = Send(header, HDM_GETITEMCOUNT, 0, 0);
    return count > 0 ? static_cast<int>(count) : 1;
}

std::wstring RemoteListView::ItemText(int item, int column)
{
    // The item structure and its text buffer both live in the list's process.
    LVITEMW request{};
    request.iSubItem = column;
    request.cchTextMax = kTextChars;
    request.pszText = reinterpret_cast<LPWSTR>(m_buffer.At(kTextOffset));
    wchar_t empty = 0;
    if (!m_buffer.Write(0, &request, sizeof request) || !m_buffer.Write(kTextOffset, &empty, sizeof empty))
        return {};
    LRESULT length = Send(m_list, LVM_GETITEMTEXTW, item, static_cast<LPARAM>(m_buffer.At(0)));
    if (length <= 0)
        return {};
    // The reply counts characters without the terminator, and capping it at kTextChars - 1 keeps
    // the read inside the remote buffer.
    if (length >= kTextChars)
        length = kTextChars - 1;
    std::wstring text(static_cast<size_t>(length), L'\0');
    m_buffer.Read(kTextOffset, &text[0], text.size() * sizeof(wchar_t));
    return text;
}

bool RemoteListView::IsSelected(int item) const
{
    return (Send(m_list, LVM_GETITEMSTATE, item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

}  // namespace e2e
