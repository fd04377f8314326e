// The list view control (WC_LISTVIEWW) as a window object.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "fw/Wnd.h"

namespace fw {

class ListCtrl : public Wnd {
public:
    // Creates the control as a child window with the given id; TRUE on success.
    BOOL Create(DWORD style, const RECT& rect, Wnd* parent, UINT id);

    // With the default width of -1, the control chooses the width; format takes an LVCFMT_ value.
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1);
    // A text-only item at index; returns its index or -1.
    int InsertItem(int index, const wchar_t* text);
    BOOL SetItemText(int item, int subItem, const wchar_t* text);
    // Returns the whole text, cut short only beyond about a million characters.
    std::wstring GetItemText(int item, int subItem) const;
    int GetItemCount() const { return ListView_GetItemCount(m_hWnd); }
    BOOL DeleteAllItems() { return ListView_DeleteAllItems(m_hWnd); }
    BOOL SetColumnWidth(int column, int width) { return ListView_SetColumnWidth(m_hWnd, column, width); }
    // A zero mask in wParam makes style replace every extended style; the previous styles are
    // returned.
    DWORD SetExtendedStyle(DWORD style) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style)); }
    DWORD GetExtendedStyle() const { return ListView_GetExtendedListViewStyle(m_hWnd); }
    BOOL EnsureVisible(int item, BOOL partialOk) { return ListView_EnsureVisible(m_hWnd, item, partialOk); }
    // kind selects the normal, small or state list; the list set before is returned.
    HIMAGELIST SetImageList(HIMAGELIST list, int kind) { return ListView_SetImageList(m_hWnd, list, kind); }
};

}  // namespace fw
