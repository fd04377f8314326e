/*
 * Creates the system tree view control, and adds or reads items by sending it tree-view messages
 * with filled-in item structures.
 */
#include "fw/TreeCtrl.h"

namespace fw {

BOOL TreeCtrl::Create(DWORD style, const RECT& rect, Wnd* parent, UINT id)
{
    return Wnd::Create(WC_TREEVIEWW, nullptr, style, rect, parent, id) ? TRUE : FALSE;
}

HTREEITEM TreeCtrl::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // A null text is inserted as an empty label.
    insert.item.pszText = const_cast<wchar_t*>(text ? text : L"");
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

std::wstring TreeCtrl::GetItemText(HTREEITEM item) const
{
    // The text is read into a fixed buffer of 1024 characters, so a label comes back at most 1023
    // characters long. A failed query returns an empty string.
    wchar_t buffer[1024] = {};
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = static_cast<int>(sizeof buffer / sizeof buffer[0]);
    if (!SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv)))
        return std::wstring();
    return buffer;
}

}  // namespace fw
