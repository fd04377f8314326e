// Reads the items of a list view (report view) that belongs to another process.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "RemoteBuffer.h"

namespace e2e {

class RemoteListView {
public:
    explicit RemoteListView(HWND list);

    bool Ok() const { return m_buffer.Ok(); }
    int ItemCount() const;
    int ColumnCount() const;  // 1 when the list has no header
    std::wstring ItemText(int item, int column);
    bool IsSelected(int item) const;

private:
    HWND m_list;
    RemoteBuffer m_buffer;
};

}  // namespace e2e
