/*
 * Thin wrappers over list-view messages. Each fills an LVCOLUMNW or LVITEMW with the fields the
 * message reads and turns null text into an empty string. GetItemText grows its buffer until the
 * text fits.
 */
#include "fw/ListCtrl.h"

#include <vector>

namespace fw {

BOOL ListCtrl::Create(DWORD style, const RECT& rect, Wnd* parent, UINT id)
{
    return Wnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id) ? TRUE : FALSE;
}

int ListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width)
{
    LVCOLUMNW col = {};
    // A negative width leaves LVCF_WIDTH out, so the control picks the width.
    col.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | (width >= 0 ? LVCF_WIDTH : 0);
    col.fmt = format;
    col.cx = width;
    col.pszText = const_cast<wchar_t*>(heading ? heading : L"");
    // The column's subitem number equals its insertion position.
    col.iSubItem = column;
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&col)));
}

int ListCtrl::InsertItem(int index, const wchar_t* text)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL ListCtrl::SetItemText(int item, int subItem, const wchar_t* text)
{
    LVITEMW lv = {};
    lv.iSubItem = subItem;
    lv.pszText = const_cast<wchar_t*>(text ? text : L"");
    // The item index travels in wParam; only iSubItem and pszText are filled.
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lv)));
}

std::wstring ListCtrl::GetItemText(int item, int subItem) const
{
    // Grow until the text fits: the control says only how much it copied.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        LVITEMW lv = {};
        lv.iSubItem = subItem;
        lv.pszText = buffer.data();
        lv.cchTextMax = static_cast<int>(buffer.size());
        const int length = static_cast<int>(
            SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lv)));
        // A length of size minus one may be cut short, so the buffer grows 256, 1024, 4096 and on
        // up to 1,048,576 characters, where the text is returned as it stands.
        if (length < static_cast<int>(buffer.size()) - 1 || buffer.size() >= (1u << 20))
            return std::wstring(buffer.data(), static_cast<size_t>(length > 0 ? length : 0));
        buffer.resize(buffer.size() * 4);
    }
}

}  // namespace fw
