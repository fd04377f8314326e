/*
 * Keeps a new row's cell texts in a vector sized once at construction, a negative count giving no
 * cells; the wide-string setter converts to UTF-16 and defers to the u16string one.
 */
#include "kit/grid/GridRow.h"

namespace kit {

void GridItem::SetValue(const std::u16string& value, BOOL) {
    m_value = value;
}

#ifdef _WIN32
void GridItem::SetValue(const wchar_t* value, BOOL redraw) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wide characters");
    // A null pointer stores an empty text.
    SetValue(value ? std::u16string(reinterpret_cast<const char16_t*>(value)) : std::u16string(), redraw);
}
#endif

GridRow::GridRow(int cells) : m_items(cells > 0 ? static_cast<std::size_t>(cells) : 0) {}

GridItem* GridRow::GetItem(int index) {
    return index >= 0 && index < GetItemCount() ? &m_items[static_cast<std::size_t>(index)] : nullptr;
}

const GridItem* GridRow::GetItem(int index) const {
    return index >= 0 && index < GetItemCount() ? &m_items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace kit
