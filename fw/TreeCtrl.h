// The tree view control (WC_TREEVIEWW) as a window object.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "fw/Wnd.h"

namespace fw {

// Every inline member is a single tree-view macro on m_hWnd, so the control's window must exist,
// through Create or by wrapping an existing handle, before any of them is called.
class TreeCtrl : public Wnd {
public:
    BOOL Create(DWORD style, const RECT& rect, Wnd* parent, UINT id);

    // The defaults put the new item last among the root's children, with image 0 both when it is
    // selected and when it is not.
    HTREEITEM InsertItem(const wchar_t* text, int image = 0, int selectedImage = 0, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    BOOL DeleteAllItems() { return TreeView_DeleteAllItems(m_hWnd); }
    UINT GetCount() const { return TreeView_GetCount(m_hWnd); }
    HTREEITEM GetRootItem() const { return TreeView_GetRoot(m_hWnd); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return TreeView_GetChild(m_hWnd, item); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return TreeView_GetNextSibling(m_hWnd, item); }
    HTREEITEM GetSelectedItem() const { return TreeView_GetSelection(m_hWnd); }
    std::wstring GetItemText(HTREEITEM item) const;
    BOOL SelectItem(HTREEITEM item) { return TreeView_SelectItem(m_hWnd, item); }
    // code is a TVE_ value such as TVE_EXPAND or TVE_COLLAPSE.
    BOOL Expand(HTREEITEM item, UINT code) { return TreeView_Expand(m_hWnd, item, code); }
    HIMAGELIST SetImageList(HIMAGELIST list, int kind) { return TreeView_SetImageList(m_hWnd, list, kind); }
};

}  // namespace fw
