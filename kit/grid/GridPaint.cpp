// The grid's painting: everything goes into an off-screen bitmap first,
// and only the rows in view are drawn.
#include <algorithm>

#include "kit/grid/CellText.h"
#include "kit/grid/GridCtrl.h"
#include "kit/look/VisualManager.h"

namespace kit {
namespace {

// Kept clear on each side of a cell's text; header titles add 2 more on the left.
constexpr int kCellPadding = 4;

COLORREF Blend(COLORREF a, COLORREF b, int percentOfB) {
    // Mixes each channel in integers; e.g. 200 and 100 at 22% give (200 * 78 + 100 * 22) / 100 =
    // 178.
    const auto mix = [percentOfB](int x, int y) { return (x * (100 - percentOfB) + y * percentOfB) / 100; };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

RECT ToRect(const GridRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// One measurement and one draw a cell; DrawText with an end ellipsis
// measures several times, which shows at forty rows of eight cells.
void DrawCellText(HDC dc, const std::u16string_view& stored, RECT r, int textHeight) {
    // The padding comes off both sides before the room is measured.
    r.left += kCellPadding;
    r.right -= kCellPadding;
    const int room = r.right - r.left;
    // A cell with no room or no text draws nothing, not even dots.
    if (room <= 0 || stored.empty()) return;
    // CellDisplayText is given a limit derived from the room before any measuring is done.
    std::u16string shown = CellDisplayText(stored, CellDisplayLimit(room));
    // char16_t and wchar_t are both 16-bit units on Windows, so the buffer is passed as it is.
    const auto* units = reinterpret_cast<const wchar_t*>(shown.c_str());
    // Centres one line; e.g. a cell top of 40 and height 18 with textHeight 13 gives 40 + 5 / 2 =
    // 42.
    const int y = r.top + (r.bottom - r.top - textHeight) / 2;
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, units, static_cast<int>(shown.size()), &size);
    // Only when it is too wide: the count of units that fit in the room left after the dots' width
    // is asked for once.
    if (size.cx > room) {
        static const wchar_t kDots[] = L"...";
        SIZE dots = {};
        ::GetTextExtentPoint32W(dc, kDots, 3, &dots);
        int fit = 0;
        ::GetTextExtentExPointW(dc, units, static_cast<int>(shown.size()), std::max(0, room - static_cast<int>(dots.cx)), &fit,
                                nullptr, &size);
        // A high surrogate as the last unit kept would split a pair, so it goes too.
        if (fit > 0 && shown[static_cast<std::size_t>(fit) - 1] >= 0xD800 && shown[static_cast<std::size_t>(fit) - 1] <= 0xDBFF) {
            --fit;
        }
        shown.resize(static_cast<std::size_t>(fit));
        shown += u"...";
        // Appending may have moved the buffer, so the pointer is taken again.
        units = reinterpret_cast<const wchar_t*>(shown.c_str());
    }
    ::ExtTextOutW(dc, r.left, y, ETO_CLIPPED, &r, units, static_cast<UINT>(shown.size()), nullptr);
}

// A small filled triangle pointing up or down, centred on (x, y).
void DrawSortArrow(HDC dc, int x, int y, bool up, COLORREF colour) {
    // Four lines one pixel high: pointing up, their widths from the top are 1, 3, 5 and 7,
    // spanning y - 2 to y + 1.
    for (int i = 0; i < 4; ++i) {
        const int half = up ? i : 3 - i;
        RECT line = {x - half, y - 2 + i, x + half + 1, y - 1 + i};
        VisualManager::FillSolid(dc, line, colour);
    }
}

}  // namespace


// Paint fills the whole client itself, so skipping the erase avoids a flash of background.
BOOL GridCtrl::OnEraseBkgnd(HDC) { return TRUE; }

void GridCtrl::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    // A scan repaints after every row it adds; under Wine a row comes every
    // tenth of a millisecond and a repaint costs several. While rows stream
    // in, the screen follows at most every kStreamPaintGap ms instead.
    const DWORD now = m_clock();
    // BeginPaint has already validated the area, so a skipped paint must schedule the timer
    // itself.
    if (RowsStreaming(now) && m_painted && now - m_lastPaintTick < kStreamPaintGap) {
        // Only one timer is pending at a time, however many paints arrive meanwhile.
        if (!m_paintDeferred) {
            m_paintDeferred = true;
            // Waits out only what is left of the gap: e.g. a gap of 50 with 20 ms gone waits 30.
            // The unsigned difference stays right when the tick count wraps.
            SetTimer(kPaintTimer, kStreamPaintGap - (now - m_lastPaintTick));
        }
        ::EndPaint(m_hWnd, &ps);
        return;
    }
    m_lastPaintTick = now;
    m_painted = true;
    RECT client;
    GetClientRect(&client);
    HDC buffer = BeginBuffer(dc, client.right, client.bottom);
    // With no buffer (a zero size, or the bitmap could not be made) the grid paints straight to
    // the screen.
    Paint(buffer ? buffer : dc, client);
    if (buffer) ::BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    ::EndPaint(m_hWnd, &ps);
}

HDC GridCtrl::BeginBuffer(HDC target, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // The buffer is reused while the client fits inside it.
    if (m_bufferDc && width <= m_bufferSize.cx && height <= m_bufferSize.cy) return m_bufferDc;
    ReleaseBuffer();
    // A little room to grow, so that dragging a window edge makes few bitmaps.
    // A DIB section: drawn in the process (a device bitmap may live on the
    // display server, every line a round trip).
    m_bufferDc = ::CreateCompatibleDC(target);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // The slack of 64 by 32 pixels lets the client grow a little without a new bitmap.
    info.bmiHeader.biWidth = width + 64;
    // A negative height makes a top-down bitmap, with row 0 at the top like the client.
    info.bmiHeader.biHeight = -(height + 32);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bufferBitmap = ::CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Either part may have been made alone; releasing frees it.
    if (!m_bufferDc || !m_bufferBitmap) {
        ReleaseBuffer();
        return nullptr;
    }
    // The DC's own bitmap is kept so that it can be selected back before deleting.
    m_bufferOld = ::SelectObject(m_bufferDc, m_bufferBitmap);
    m_bufferSize = {width + 64, height + 32};
    return m_bufferDc;
}

void GridCtrl::ReleaseBuffer() {
    if (m_bufferDc) {
        ::SelectObject(m_bufferDc, m_bufferOld);
        ::DeleteDC(m_bufferDc);
    }
    if (m_bufferBitmap) ::DeleteObject(m_bufferBitmap);
    m_bufferDc = nullptr;
    m_bufferBitmap = nullptr;
    m_bufferOld = nullptr;
    m_bufferSize = {0, 0};
}

void GridCtrl::Paint(HDC dc, const RECT& client) {
    VisualManager& vm = VisualManager::Instance();
    VisualManager::FillSolid(dc, client, vm.GetColour(Colour::kWindowFace));
    HGDIOBJ oldFont = ::SelectObject(dc, m_font);
    ::SetBkMode(dc, TRANSPARENT);
    // The header is painted after the rows, so it covers anything above RowsTop.
    PaintRows(dc);
    PaintHeader(dc);
    if (m_bFilterBar) PaintClearFiltersButton(dc);
    ::SelectObject(dc, oldFont);
}

void GridCtrl::PaintHeader(HDC dc) {
    if (!m_bHeader || m_layout.headerHeight <= 0) return;
    VisualManager& vm = VisualManager::Instance();
    const COLORREF face = vm.GetColour(Colour::kHeaderFace);
    // The sorted column's header takes 22% of the selection colour.
    const COLORREF sortedFace = Blend(face, vm.GetColour(Colour::kSelectionFace), 22);
    const COLORREF line = vm.GetColour(Colour::kGridLine);
    RECT strip = {0, 0, m_layout.clientWidth, m_layout.headerHeight};
    VisualManager::FillSolid(dc, strip, face);

    // Clipped to the right of the row header, so columns scrolled left do not draw over the
    // corner.
    const int save = ::SaveDC(dc);
    ::IntersectClipRect(dc, m_layout.rowHeaderWidth, 0, m_layout.clientWidth, m_layout.headerHeight);
    ::SetTextColor(dc, vm.GetColour(Colour::kText));
    for (int c = 0; c < m_model.GetColumnCount(); ++c) {
        RECT r = ToRect(m_layout.HeaderRect(c));
        // Columns wholly outside the view are skipped.
        if (r.right <= m_layout.rowHeaderWidth || r.left >= m_layout.clientWidth) continue;
        const bool sorted = c == m_model.GetSortColumn();
        if (sorted) VisualManager::FillSolid(dc, r, sortedFace);
        RECT divider = {r.right - 1, r.top + 3, r.right, r.bottom - 3};
        VisualManager::FillSolid(dc, divider, line);
        RECT text = r;
        text.left += kCellPadding + 2;
        // A sorted column leaves 14 more pixels on the right for its arrow.
        text.right -= kCellPadding + (sorted ? 14 : 0);
        const std::wstring title = GetColumnName(c);
        // Bold is used only if the sorted column has a bold font; old stays null otherwise and
        // nothing is restored.
        HGDIOBJ old = sorted && m_boldFont ? ::SelectObject(dc, m_boldFont) : nullptr;
        ::DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT);
        if (old) ::SelectObject(dc, old);
        // The arrow is drawn only in columns wider than 20 pixels.
        if (sorted && r.right - r.left > 20) {
            DrawSortArrow(dc, r.right - 10, (r.top + r.bottom) / 2, m_model.IsSortAscending(),
                          vm.GetColour(Colour::kText));
        }
    }
    ::RestoreDC(dc, save);
    // The corner is drawn after RestoreDC, since it lies outside the clip.
    RECT corner = ToRect(m_layout.CornerRect());
    VisualManager::FillSolid(dc, corner, face);
    RECT cornerLine = {corner.right - 1, corner.top, corner.right, corner.bottom};
    if (m_bRowHeader) VisualManager::FillSolid(dc, cornerLine, line);
    RECT bottom = {0, m_layout.headerHeight - 1, m_layout.clientWidth, m_layout.headerHeight};
    VisualManager::FillSolid(dc, bottom, line);
}

void GridCtrl::PaintClearFiltersButton(HDC dc) {
    RECT r = ToRect(m_layout.ClearFiltersRect());
    // The rectangle is empty when the filter row or the row header has no size.
    if (r.right <= r.left || r.bottom <= r.top) return;
    VisualManager& vm = VisualManager::Instance();
    VisualManager::FillSolid(dc, r, vm.GetColour(Colour::kHeaderFace));
    RECT right = {r.right - 1, r.top, r.right, r.bottom};
    RECT bottom = {r.left, r.bottom - 1, r.right, r.bottom};
    VisualManager::FillSolid(dc, right, vm.GetColour(Colour::kGridLine));
    VisualManager::FillSolid(dc, bottom, vm.GetColour(Colour::kGridLine));
    // A funnel with a small cross: the filters go.
    const COLORREF ink = m_model.HasFilter() ? vm.GetColour(Colour::kText) : vm.GetColour(Colour::kTextDisabled);
    const int cx = (r.left + r.right) / 2 - 3;
    const int top = (r.top + r.bottom) / 2 - 5;
    for (int i = 0; i < 5; ++i) {
        // Five lines of widths 11, 9, 7, 5 and 3 make the funnel's cone; the stem is 3 wide and 5
        // high below it.
        RECT row = {cx - 5 + i, top + i, cx + 6 - i, top + i + 1};
        VisualManager::FillSolid(dc, row, ink);
    }
    RECT stem = {cx - 1, top + 5, cx + 2, top + 10};
    VisualManager::FillSolid(dc, stem, ink);
    const COLORREF cross = m_model.HasFilter() ? RGB(200, 40, 40) : vm.GetColour(Colour::kTextDisabled);
    for (int i = 0; i < 5; ++i) {
        // Two 5-pixel diagonals, a and b, cross at the funnel's lower right.
        RECT a = {cx + 5 + i, top + 5 + i, cx + 6 + i, top + 6 + i};
        RECT b = {cx + 9 - i, top + 5 + i, cx + 10 - i, top + 6 + i};
        VisualManager::FillSolid(dc, a, cross);
        VisualManager::FillSolid(dc, b, cross);
    }
}

void GridCtrl::PaintRows(HDC dc) {
    VisualManager& vm = VisualManager::Instance();
    const bool focused = ::GetFocus() == m_hWnd;
    const COLORREF windowFace = vm.GetColour(Colour::kWindowFace);
    const COLORREF windowText = vm.GetColour(Colour::kWindowText);
    const COLORREF selectionFace =
        focused ? vm.GetColour(Colour::kSelectionFace) : Blend(vm.GetColour(Colour::kSelectionFace), windowFace, 60);
    const COLORREF selectionText = focused ? vm.GetColour(Colour::kSelectionText) : windowText;
    const COLORREF sortedFace = Blend(windowFace, vm.GetColour(Colour::kHeaderFace), 70);
    const COLORREF headerFace = vm.GetColour(Colour::kHeaderFace);
    const COLORREF line = vm.GetColour(Colour::kGridLine);
    // With marking off, no band is drawn and no column counts as sorted here.
    const int sortColumn = m_bMarkSortedColumn ? m_model.GetSortColumn() : GridModel::kNone;
    const int selected = m_model.GetSelectedRow();
    const int top = m_layout.RowsTop();

    // The sorted column's background runs down to the bottom, rows or not.
    if (sortColumn != GridModel::kNone) {
        RECT band = ToRect(m_layout.HeaderRect(sortColumn));
        band.top = top;
        band.bottom = m_layout.clientHeight;
        // The band starts no further left than the row header's right edge.
        band.left = std::max<LONG>(band.left, m_layout.rowHeaderWidth);
        if (band.right > band.left) VisualManager::FillSolid(dc, band, sortedFace);
    }

    // The partly visible bottom row is included; e.g. firstRow 95 and 9 rows touched give 100 with
    // 100 rows shown, and 104 with 1000.
    const int last = std::min(m_model.GetShownCount(), m_layout.firstRow + m_layout.RowsTouched());
    // The right edge of the last column: the selection and the row lines stop there.
    const int columnsRight = m_layout.ColumnLeft(m_model.GetColumnCount());
    for (int position = m_layout.firstRow; position < last; ++position) {
        const int row = m_model.GetShownRow(position);
        // Rows are matched by id, so the selection follows its row through sorts and filters.
        const bool isSelected = row == selected;
        const RECT line_ = ToRect(m_layout.RowRect(position));
        // Clipped to the rows' area right of the row header, so scrolled cells cannot spill into
        // it or the header.
        const int save = ::SaveDC(dc);
        ::IntersectClipRect(dc, m_layout.rowHeaderWidth, top, m_layout.clientWidth, m_layout.clientHeight);
        if (isSelected) {
            RECT whole = {m_layout.rowHeaderWidth, line_.top, std::min<LONG>(columnsRight, line_.right), line_.bottom};
            VisualManager::FillSolid(dc, whole, selectionFace);
        }
        ::SetTextColor(dc, isSelected ? selectionText : windowText);
        for (int c = 0; c < m_model.GetColumnCount(); ++c) {
            RECT cell = ToRect(m_layout.CellRect(position, c));
            // Cells wholly outside the view are skipped.
            if (cell.right <= m_layout.rowHeaderWidth || cell.left >= m_layout.clientWidth) continue;
            RECT right = {cell.right - 1, cell.top, cell.right, cell.bottom};
            VisualManager::FillSolid(dc, right, line);
            DrawCellText(dc, m_model.GetText(row, c), cell, m_textHeight);
        }
        RECT bottom = {m_layout.rowHeaderWidth, line_.bottom - 1, columnsRight, line_.bottom};
        VisualManager::FillSolid(dc, bottom, line);
        ::RestoreDC(dc, save);

        // Drawn after RestoreDC, since the clip above excludes the row header.
        if (m_bRowHeader && m_layout.rowHeaderWidth > 0) {
            RECT head = {0, line_.top, m_layout.rowHeaderWidth, line_.bottom};
            VisualManager::FillSolid(dc, head, isSelected ? Blend(headerFace, vm.GetColour(Colour::kSelectionFace), 35)
                                                          : headerFace);
            RECT headRight = {head.right - 1, head.top, head.right, head.bottom};
            RECT headBottom = {head.left, head.bottom - 1, head.right, head.bottom};
            VisualManager::FillSolid(dc, headRight, line);
            VisualManager::FillSolid(dc, headBottom, line);
            if (isSelected) {
                // The current row's mark: a small triangle pointing at it.
                const int cy = (head.top + head.bottom) / 2;
                for (int i = 0; i < 4; ++i) {
                    // Four columns shrinking from 7 pixels high to 1 make a triangle pointing
                    // right, at the row.
                    RECT l = {head.right - 14 + i, cy - 3 + i, head.right - 13 + i, cy + 4 - i};
                    VisualManager::FillSolid(dc, l, vm.GetColour(Colour::kText));
                }
            }
        }
    }
    if (m_bRowHeader && m_layout.rowHeaderWidth > 0) {
        // Below the last row the row header column goes on, empty.
        const int used = top + (last - m_layout.firstRow) * m_layout.rowHeight;
        RECT rest = {0, used, m_layout.rowHeaderWidth, m_layout.clientHeight};
        if (rest.bottom > rest.top) {
            VisualManager::FillSolid(dc, rest, headerFace);
            RECT restRight = {rest.right - 1, rest.top, rest.right, rest.bottom};
            VisualManager::FillSolid(dc, restRight, line);
        }
    }
}

}  // namespace kit
