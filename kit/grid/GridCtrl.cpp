/*
 * Runs a read-only grid window over a GridModel, with a header, an optional row header and a
 * filter bar holding one box per filter column. Settings, sorting and filter changes update the
 * model and then call AdjustLayout. AdjustLayout copies the model's counts and widths into the
 * GridLayout, clamps it, sets the scroll bars, places the filter boxes and repaints. Calls that
 * use RunOnGridThread are sent to the window when made from another thread and run there before
 * they return. LayoutPass spaces out layout passes while rows arrive, with a timer to catch up.
 */
#include "kit/grid/GridCtrl.h"

#include <commctrl.h>

#include <algorithm>

#include "kit/grid/GridFilterBar.h"
#include "kit/look/ToolTipManager.h"
#include "kit/look/VisualManager.h"

namespace kit {
namespace {

// This timer resumes a layout pass that LayoutPass put off.
constexpr UINT_PTR kLayoutTimer = 1;
// The tooltip's tool over the clear-filters button uses this id both when it is added and when its
// rectangle moves.
constexpr UINT_PTR kClearFiltersTool = 1;
// This is the narrowest width a header-divider drag can leave a column.
constexpr int kMinColumnWidth = 8;
constexpr int kLineScroll = 20;  // pixels a horizontal line step moves

RECT ToRect(const GridRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

const wchar_t* const GridCtrl::kClassName = L"NestorelGridCtrl";

// The message is registered on first use and cached. RegisterWindowMessageW gives the same number
// for the same name throughout the session, and 0 if it fails.
UINT GridCtrl::CallMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"Nestorel.Grid.Call");
    return message;
}

UINT GridCtrl::LayoutMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"Nestorel.Grid.Layout");
    return message;
}

FW_IMPLEMENT_DYNAMIC(GridCtrl, fw::Wnd)

FW_BEGIN_MESSAGE_MAP(GridCtrl, fw::Wnd)
FW_ON_WM_CREATE()
FW_ON_WM_DESTROY()
FW_ON_WM_PAINT()
FW_ON_WM_ERASEBKGND()
FW_ON_WM_SIZE()
FW_ON_WM_LBUTTONDOWN()
FW_ON_WM_LBUTTONUP()
FW_ON_WM_LBUTTONDBLCLK()
FW_ON_WM_RBUTTONDOWN()
FW_ON_WM_MOUSEMOVE()
FW_ON_WM_MOUSEWHEEL()
FW_ON_WM_KEYDOWN()
FW_ON_WM_CHAR()
FW_ON_WM_SETCURSOR()
FW_ON_WM_HSCROLL()
FW_ON_WM_VSCROLL()
FW_ON_WM_GETDLGCODE()
FW_ON_WM_SETFOCUS()
FW_ON_WM_KILLFOCUS()
FW_ON_WM_CAPTURECHANGED()
FW_ON_WM_CONTEXTMENU()
FW_ON_WM_TIMER()
FW_ON_MESSAGE(WM_SETFONT, &GridCtrl::OnSetFontMessage)
FW_ON_MESSAGE(WM_GETFONT, &GridCtrl::OnGetFontMessage)
FW_ON_MESSAGE(WM_PASTE, &GridCtrl::OnIgnoredEdit)
FW_ON_MESSAGE(WM_CUT, &GridCtrl::OnIgnoredEdit)
FW_ON_MESSAGE(WM_CLEAR, &GridCtrl::OnIgnoredEdit)
FW_ON_MESSAGE(WM_UNDO, &GridCtrl::OnIgnoredEdit)
FW_ON_MESSAGE(WM_DROPFILES, &GridCtrl::OnIgnoredEdit)
FW_END_MESSAGE_MAP()

DWORD GridCtrl::SystemClock() { return ::GetTickCount(); }

// This row height holds only until MeasureFont sets it from the font at creation.
GridCtrl::GridCtrl() { m_layout.rowHeight = 18; }

GridCtrl::~GridCtrl() {
    // Frees the buffer and the bold font that MeasureFont made; m_font is not deleted, since the
    // grid never creates it.
    ReleaseBuffer();
    if (m_boldFont) ::DeleteObject(m_boldFont);
}

bool GridCtrl::Create(DWORD style, const RECT& rect, fw::Wnd* parent, UINT id) {
    // WS_CHILD is always added, and PreCreateWindow fills in the class.
    return CreateEx(0, kClassName, L"", style | WS_CHILD, rect, parent, id);
}

bool GridCtrl::PreCreateWindow(CREATESTRUCTW& cs) {
    // CS_DBLCLKS is what lets double clicks reach OnLButtonDblClk.
    if (!RegisterClass(kClassName, CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW))) return false;
    cs.lpszClass = kClassName;
    // The filter boxes are children: painting the grid must leave them be.
    cs.style |= WS_CLIPCHILDREN;
    return true;
}

// ---- Running on the grid's thread ----

bool GridCtrl::RunOnGridThread(const std::function<void()>& fn) const {
    // Returns false, so the caller does the work itself, when there is no window, when OnCreate
    // has not recorded a thread yet, or when the caller is already on the grid's thread. Otherwise
    // the function has already run by the time this returns true.
    if (!m_hWnd || m_threadId == 0 || ::GetCurrentThreadId() == m_threadId) return false;
    // Sent, not posted: the caller waits, so the grid never changes under
    // the grid's own thread and every change is done when the call returns.
    ::SendMessageW(m_hWnd, CallMessage(), 0, reinterpret_cast<LPARAM>(&fn));
    return true;
}

LRESULT GridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The check against 0 keeps a failed registration from matching message 0.
    if (message == CallMessage() && message != 0) {
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 0;
    }
    if (message == LayoutMessage() && message != 0) {
        // LayoutPass handles posted layout requests and clears the posted flag.
        LayoutPass();
        return 0;
    }
    return fw::Wnd::WindowProc(message, wParam, lParam);
}

// ---- Creation and settings ----

int GridCtrl::OnCreate(CREATESTRUCTW* cs) {
    if (fw::Wnd::OnCreate(cs) == -1) return -1;
    // From here on RunOnGridThread knows which thread owns the window.
    m_threadId = ::GetCurrentThreadId();
    m_font = VisualManager::Instance().GetFont(Font::kRegular);
    m_filterBar = std::make_unique<GridFilterBar>();
    // Returning -1 makes the window's creation fail when the filter bar cannot be made.
    if (!m_filterBar->Create(this)) return -1;
    m_toolTips = ToolTipManager::CreateToolTip(m_hWnd, kToolTipGrid);
    if (m_toolTips) {
        TTTOOLINFOW tool = {};
        // The tool's rectangle starts empty; UpdateToolTipRect sets it once the layout is known.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = m_hWnd;
        tool.uId = kClearFiltersTool;
        tool.lpszText = const_cast<wchar_t*>(L"Clear All Filters");
        ::SendMessageW(m_toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // The font is measured before the first layout, so row and header heights follow it.
    MeasureFont();
    // The size from creation serves until WM_SIZE or AdjustLayout reads the client area.
    m_layout.clientWidth = cs->cx;
    m_layout.clientHeight = cs->cy;
    return 0;
}

void GridCtrl::OnDestroy() {
    // The rows go with the window.
    m_model.RemoveAll();
    m_filterBar.reset();
    if (m_toolTips) {
        ::DestroyWindow(m_toolTips);
        m_toolTips = nullptr;
    }
    fw::Wnd::OnDestroy();
}

void GridCtrl::MeasureFont() {
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, m_font);
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    // A font that reports no height falls back to 13 pixels, so rows never get zero height.
    m_textHeight = tm.tmHeight > 0 ? tm.tmHeight : 13;
    // The bold font is rebuilt from the current font on every call, and the old one is freed
    // first.
    if (m_boldFont) ::DeleteObject(m_boldFont);
    LOGFONTW lf = {};
    ::GetObjectW(m_font, sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    m_boldFont = ::CreateFontIndirectW(&lf);
    // Example: 13-pixel text gives rows 19 pixels high, a header 23 and a filter row 25; a hidden
    // header or filter bar takes 0.
    m_layout.rowHeight = m_textHeight + 6;
    m_layout.headerHeight = m_bHeader ? m_textHeight + 10 : 0;
    m_layout.filterHeight = m_bFilterBar ? m_textHeight + 12 : 0;
    if (m_filterBar) m_filterBar->SetBoxFont(m_font);
}

void GridCtrl::EnableMarkSortedColumn(BOOL mark, BOOL redraw) {
    m_bMarkSortedColumn = mark != FALSE;
    if (redraw && m_hWnd) Invalidate(FALSE);
}

void GridCtrl::EnableHeader(BOOL enable, DWORD options) {
    m_bHeader = enable != FALSE;
    m_headerOptions = options;
    // The header height depends on both the flag and the font, so the font is measured again
    // before the layout.
    MeasureFont();
    AdjustLayout();
}

void GridCtrl::EnableRowHeader(BOOL enable, DWORD options, int width) {
    m_bRowHeader = enable != FALSE;
    m_rowHeaderOptions = options;
    // A negative width is taken as 0.
    m_rowHeaderWidth = std::max(0, width);
    AdjustLayout();
}

void GridCtrl::SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly != FALSE; }

BOOL GridCtrl::SetWholeRowSel(BOOL wholeRow) {
    // Selecting whole rows leaves no cell to edit: only a read-only grid takes it.
    if (!m_bReadOnly) return FALSE;
    m_bWholeRowSel = wholeRow != FALSE;
    return TRUE;
}

void GridCtrl::SetSingleSel(BOOL single) { m_bSingleSel = single != FALSE; }

int GridCtrl::InsertColumn(int index, const wchar_t* title, int width, int) {
    const std::wstring t = title ? title : L"";
    // The title's units are copied one for one into UTF-16, and back again in GetColumnName;
    // wchar_t is 16 bits on Windows.
    const int at = m_model.InsertColumn(index, std::u16string(t.begin(), t.end()), width);
    // If the model rejects the insert, nothing changes and -1 is returned.
    if (at == GridModel::kNone) return -1;
    // The copy of the count is refreshed after every insert, so it follows the model.
    m_columnCount.store(m_model.GetColumnCount());
    // The new column starts with no filter box; its flag goes in at the model's index, clamped to
    // the end of the flag list.
    m_filterColumns.insert(m_filterColumns.begin() + std::min<std::size_t>(at, m_filterColumns.size()), false);
    if (m_bFilterBar && m_filterBar) m_filterBar->SetColumns(m_filterColumns);
    // No layout has a width of -1, so PlaceChildren sees a change and places the boxes again.
    m_placedLayout.clientWidth = -1;  // new boxes to place
    AdjustLayout();
    return at;
}

void GridCtrl::EnableFilterBar(BOOL enable, const wchar_t* prompt, BOOL caseSensitive,
                               const std::vector<int>& columns) {
    m_bFilterBar = enable != FALSE;
    m_filterPrompt = prompt ? prompt : L"";
    m_model.SetFilterCaseSensitive(caseSensitive != FALSE);
    // Flags are rebuilt for every column. Indexes in columns that are out of range are dropped,
    // and a repeated index just sets the same flag again.
    m_filterColumns.assign(static_cast<std::size_t>(m_model.GetColumnCount()), false);
    for (int c : columns) {
        if (c >= 0 && c < m_model.GetColumnCount()) m_filterColumns[static_cast<std::size_t>(c)] = true;
    }
    if (m_filterBar) {
        m_filterBar->SetPrompt(m_filterPrompt);
        // When the bar is turned off, an empty list is passed so that no boxes show.
        m_filterBar->SetColumns(m_bFilterBar ? m_filterColumns : std::vector<bool>());
        m_placedLayout.clientWidth = -1;  // new boxes to place
    }
    // Boxes that are hidden no longer filter any rows.
    if (!m_bFilterBar) m_model.ClearFilters();
    MeasureFont();
    AdjustLayout();
}

std::wstring GridCtrl::GetColumnName(int column) const {
    if (column < 0 || column >= m_model.GetColumnCount()) return {};
    const std::u16string& title = m_model.GetColumnTitle(column);
    return std::wstring(title.begin(), title.end());
}

int GridCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < m_model.GetColumnCount() ? m_model.GetColumnWidth(column) : 0;
}

void GridCtrl::SetColumnWidth(int column, int width) {
    // From another thread, the lambda runs this method again on the grid's thread, where
    // RunOnGridThread returns false and the work is done. The other methods that start this way
    // work the same.
    if (RunOnGridThread([&] { SetColumnWidth(column, width); })) return;
    m_model.SetColumnWidth(column, width);
    AdjustLayout();
}

// ---- Layout passes while rows arrive ----

void GridCtrl::LayoutPass() {
    // The flag is cleared on entry and set again only when the pass is put off to the timer.
    m_layoutPosted = false;
    // Placing rows under a sort costs a pass over the sorted list: such
    // passes are spaced so that they take at most a tenth of the time.
    const DWORD now = m_clock();
    // The unsigned subtraction stays right even when the tick count wraps.
    const DWORD since = now - m_lastLayoutTick;
    if (since < m_layoutGap) {
        m_layoutPosted = true;
        // Example: with a 50 ms gap and 20 ms since the last pass, the timer fires in 30 ms.
        SetTimer(kLayoutTimer, m_layoutGap - since);
        return;
    }
    AdjustLayout();
    // While rows stream in, the scroll bars and the screen need not follow
    // every row either.
    m_lastLayoutTick = m_clock();
    const DWORD spent = m_lastLayoutTick - now;
    // Example: a pass that took 10 ms gives a 90 ms gap. A pass of 2 ms or less adds no gap, and
    // while rows are streaming the gap is at least kStreamLayoutGap.
    m_layoutGap = std::max<DWORD>(spent > 2 ? spent * 9 : 0, RowsStreaming(now) ? kStreamLayoutGap : 0);
}

void GridCtrl::OnTimer(UINT_PTR id) {
    // The paint timer fires only once: it is killed and the deferred flag cleared before the grid
    // repaints.
    if (id == kPaintTimer) {
        KillTimer(kPaintTimer);
        m_paintDeferred = false;
        Invalidate(FALSE);
        return;
    }
    // Any other timer id goes to the base class.
    if (id != kLayoutTimer) {
        fw::Wnd::OnTimer(id);
        return;
    }
    KillTimer(kLayoutTimer);
    // The gap is zeroed so that LayoutPass runs now instead of putting itself off again.
    m_layoutGap = 0;
    LayoutPass();
}

// ---- Layout ----

void GridCtrl::AdjustLayout() {
    // The order matters. Waiting rows are taken and the model updated before its counts are read,
    // and the layout is clamped before the scroll bars and boxes use it.
    if (RunOnGridThread([&] { AdjustLayout(); })) return;
    TakeWaitingRows();
    m_model.Update();
    m_layout.headerHeight = m_bHeader ? m_textHeight + 10 : 0;
    m_layout.filterHeight = m_bFilterBar ? m_textHeight + 12 : 0;
    m_layout.rowHeaderWidth = GetRowHeaderWidth();
    m_layout.columnWidths.resize(static_cast<std::size_t>(m_model.GetColumnCount()));
    for (int c = 0; c < m_model.GetColumnCount(); ++c) m_layout.columnWidths[c] = m_model.GetColumnWidth(c);
    m_layout.rowCount = m_model.GetShownCount();
    // Without a window the last known size stays and only the numbers are updated.
    if (m_hWnd) {
        RECT client;
        GetClientRect(&client);
        m_layout.clientWidth = client.right;
        m_layout.clientHeight = client.bottom;
    }
    m_layout.Clamp();
    if (!m_hWnd) return;
    UpdateScrollBars();
    PlaceChildren();
    Invalidate(FALSE);
}

void GridCtrl::UpdateScrollBars() {
    // This guard stops re-entry, because setting scroll info can resize the client area and send
    // WM_SIZE back into the layout.
    if (m_updatingScrollBars) return;
    m_updatingScrollBars = true;
    // Each bar is compared with the values last set, so a bar that has not changed is not set
    // again.
    const auto same = [](const SCROLLINFO& a, const SCROLLINFO& b) {
        return a.cbSize == b.cbSize && a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos;
    };
    // Showing or hiding one bar changes the room for the other: settle in
    // a few rounds.
    for (int round = 0; round < 3; ++round) {
        // The vertical bar counts rows: its range is 0 to rowCount - 1, its page is the rows that
        // fit, and its position is the first row shown.
        SCROLLINFO v = {sizeof v, SIF_ALL, 0, std::max(0, m_layout.rowCount - 1),
                        static_cast<UINT>(m_layout.RowsPerPage()), m_layout.firstRow, 0};
        if (!same(v, m_lastVert)) ::SetScrollInfo(m_hWnd, SB_VERT, &v, TRUE);
        m_lastVert = v;
        const int room = std::max(0, m_layout.clientWidth - m_layout.rowHeaderWidth);
        // The horizontal bar counts pixels of column width, with a page equal to the room to the
        // right of the row header.
        SCROLLINFO h = {sizeof h, SIF_ALL, 0, std::max(0, m_layout.TotalColumnsWidth() - 1),
                        static_cast<UINT>(room), m_layout.scrollX, 0};
        if (!same(h, m_lastHorz)) ::SetScrollInfo(m_hWnd, SB_HORZ, &h, TRUE);
        m_lastHorz = h;
        RECT client;
        GetClientRect(&client);
        // The loop stops once setting the bars left the client size as the layout had it.
        // Otherwise the new size is clamped and the bars are set again, at most three times.
        if (client.right == m_layout.clientWidth && client.bottom == m_layout.clientHeight) break;
        m_layout.clientWidth = client.right;
        m_layout.clientHeight = client.bottom;
        m_layout.Clamp();
    }
    m_updatingScrollBars = false;
}

void GridCtrl::PlaceChildren() {
    const GridLayout& l = m_layout;
    const GridLayout& p = m_placedLayout;
    // The boxes move only when something they depend on changes; scrolling rows alone, through
    // firstRow, does not move them.
    const bool moved = l.headerHeight != p.headerHeight || l.filterHeight != p.filterHeight ||
                       l.rowHeaderWidth != p.rowHeaderWidth || l.clientWidth != p.clientWidth ||
                       l.scrollX != p.scrollX || l.columnWidths != p.columnWidths || m_bFilterBar != m_placedVisible;
    if (!moved) return;
    m_placedLayout = l;
    m_placedVisible = m_bFilterBar;
    // The boxes are placed for the current layout and are shown or hidden with the filter bar.
    if (m_filterBar) m_filterBar->Place(m_layout, m_bFilterBar);
    UpdateToolTipRect();
}

void GridCtrl::UpdateToolTipRect() {
    if (!m_toolTips) return;
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = m_hWnd;
    tool.uId = kClearFiltersTool;
    // With the filter bar off, the tool gets an empty rectangle, so its tooltip cannot show.
    tool.rect = m_bFilterBar ? ToRect(m_layout.ClearFiltersRect()) : RECT{0, 0, 0, 0};
    ::SendMessageW(m_toolTips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void GridCtrl::OnSize(UINT type, int cx, int cy) {
    fw::Wnd::OnSize(type, cx, cy);
    // The size is stored even while the scroll bars are being set, so that loop sees it; the
    // layout itself is then left to that loop.
    m_layout.clientWidth = cx;
    m_layout.clientHeight = cy;
    if (m_updatingScrollBars) return;
    AdjustLayout();
}

void GridCtrl::ScrollTo(int firstRow, int scrollX) {
    // Any values are taken here, and Clamp brings them into range before anything uses them.
    m_layout.firstRow = firstRow;
    m_layout.scrollX = scrollX;
    m_layout.Clamp();
    UpdateScrollBars();
    PlaceChildren();
    Invalidate(FALSE);
}

// ---- Selection ----

int GridCtrl::HitTestRow(POINT point) const {
    const GridHit hit = m_layout.HitTest(point.x, point.y);
    // Only cells and row headers map to a row; the header, the filter row and empty space give -1.
    if (hit.area != GridArea::kCell && hit.area != GridArea::kRowHeader) return -1;
    return m_model.GetShownRow(hit.position);
}

void GridCtrl::SelectRow(int rowId, BOOL redraw) {
    if (RunOnGridThread([&] { SelectRow(rowId, redraw); })) return;
    TakeWaitingRows();
    m_model.SelectRow(rowId);
    if (redraw && m_hWnd) Invalidate(FALSE);
}

int GridCtrl::GetSelectedRow() const {
    int row = GridModel::kNone;
    // On the grid's thread the lambda writes the result into row through the captured reference
    // before SendMessageW returns.
    if (RunOnGridThread([&] { row = GetSelectedRow(); })) return row;
    return m_model.GetSelectedRow();
}

void GridCtrl::EnsureVisible(int rowId) {
    if (RunOnGridThread([&] { EnsureVisible(rowId); })) return;
    TakeWaitingRows();
    // A row that is filtered out has no shown position, so nothing scrolls.
    const int position = m_model.FindShownPosition(rowId);
    if (position != GridModel::kNone) ScrollTo(m_layout.FirstRowShowing(position), m_layout.scrollX);
}

void GridCtrl::SelectPosition(int position) {
    const int count = m_model.GetShownCount();
    // When no rows are shown, there is nothing to select.
    if (count == 0) return;
    // Example: from position 3 with 10 rows shown, a move of 20 is clamped to position 9.
    position = std::clamp(position, 0, count - 1);
    m_model.SelectRow(m_model.GetShownRow(position));
    ScrollTo(m_layout.FirstRowShowing(position), m_layout.scrollX);
}

void GridCtrl::MoveSelection(int delta) {
    const int current = m_model.GetSelectedPosition();
    // With no row selected in view, any move starts at the first row shown.
    SelectPosition(current == GridModel::kNone ? m_layout.firstRow : current + delta);
}

// ---- Sorting and filtering ----

void GridCtrl::SetSortColumn(int column, BOOL ascending) {
    if (RunOnGridThread([&] { SetSortColumn(column, ascending); })) return;
    m_model.Sort(column, ascending != FALSE);
    AdjustLayout();
}

int GridCtrl::GetSortColumn() const { return m_model.GetSortColumn(); }

bool GridCtrl::IsSortAscending() const { return m_model.IsSortAscending(); }

void GridCtrl::SetFilterText(int column, const std::u16string& text) {
    if (RunOnGridThread([&] { SetFilterText(column, text); })) return;
    HWND box = GetFilterBox(column);
    // Only the box's text is set here; the filtering follows from the box's EN_CHANGE, which
    // OnCommand handles. A column without a box does nothing.
    if (box) ::SetWindowTextW(box, reinterpret_cast<const wchar_t*>(text.c_str()));
}

std::u16string GridCtrl::GetFilterText(int column) const {
    // The filter text is read from the model, not from the box.
    return column >= 0 && column < m_model.GetColumnCount() ? m_model.GetFilterText(column) : std::u16string();
}

void GridCtrl::ClearAllFilters() {
    if (RunOnGridThread([&] { ClearAllFilters(); })) return;
    // One filter pass for all the boxes, not one for each.
    m_clearingFilters = true;
    if (m_filterBar) m_filterBar->ClearAll();
    m_clearingFilters = false;
    // The model's filters are cleared once, after every box is empty.
    m_model.ClearFilters();
    AdjustLayout();
}

HWND GridCtrl::GetFilterBox(int column) const { return m_filterBar ? m_filterBar->GetBox(column) : nullptr; }

bool GridCtrl::FilterBoxShowsPrompt(int column) const {
    GridFilterEdit* box = m_filterBar ? m_filterBar->GetBoxObject(column) : nullptr;
    // A hidden box never counts as showing its prompt.
    return box && box->IsWindowVisible() && box->ShowsPrompt();
}

bool GridCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Box ids run from kFirstBoxId, one per column, so the id gives the column; an id below that
    // gives a negative column and goes to the base class.
    const int column = static_cast<int>(id) - static_cast<int>(GridFilterBar::kFirstBoxId);
    if (m_filterBar && column >= 0 && column < m_model.GetColumnCount() && GetFilterBox(column)) {
        if (code == EN_CHANGE && !m_clearingFilters) {
            // Filtered again at every change of a box.
            m_model.SetFilterText(column, m_filterBar->GetText(column));
            // Filtering can shrink the list of rows shown, so the view goes back to the top.
            m_layout.firstRow = 0;
            AdjustLayout();
        } else if (code == EN_SETFOCUS) {
            // A box reached by Tab comes into view.
            const GridRect r = m_layout.FilterRect(column);
            int x = m_layout.scrollX;
            if (r.left < m_layout.rowHeaderWidth) x -= m_layout.rowHeaderWidth - r.left;
            else if (r.right > m_layout.clientWidth) x += std::min(r.right - m_layout.clientWidth, r.left - m_layout.rowHeaderWidth);
            if (x != m_layout.scrollX) ScrollTo(m_layout.firstRow, x);
        }
        // Every notice from a filter box is taken here, whether it was handled or not.
        return true;
    }
    return fw::Wnd::OnCommand(wParam, lParam);
}

// ---- Mouse ----

void GridCtrl::OnLButtonDown(UINT flags, POINT point) {
    fw::Wnd::OnLButtonDown(flags, point);
    // The grid takes focus on every click, so the arrow keys work afterwards.
    SetFocus();
    const GridHit hit = m_layout.HitTest(point.x, point.y);
    switch (hit.area) {
        case GridArea::kHeaderDivider:
            // The drag keeps its start point and start width, and OnMouseMove sizes the column
            // from them rather than from the last move.
            m_resizingColumn = hit.column;
            m_resizeStartX = point.x;
            m_resizeStartWidth = m_model.GetColumnWidth(hit.column);
            SetCapture();
            break;
        case GridArea::kHeader:
            // Sorting waits until the button is let go over the same header.
            m_pressedHeader = hit.column;
            SetCapture();
            break;
        case GridArea::kClearFilters:
            if (m_bFilterBar) ClearAllFilters();
            break;
        case GridArea::kCell:
        case GridArea::kRowHeader:
            // One whole row at a time: Shift and Ctrl change nothing.
            SelectRow(m_model.GetShownRow(hit.position), TRUE);
            break;
        default:
            break;
    }
}

void GridCtrl::OnLButtonUp(UINT flags, POINT point) {
    fw::Wnd::OnLButtonUp(flags, point);
    const int pressed = m_pressedHeader;
    // The press state is cleared before the capture is released.
    m_pressedHeader = -1;
    m_resizingColumn = -1;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (pressed < 0) return;
    const GridHit hit = m_layout.HitTest(point.x, point.y);
    // The grid sorts only when the button is let go over the header that was pressed, and only if
    // the header options allow sorting.
    if (hit.area == GridArea::kHeader && hit.column == pressed && (m_headerOptions & kGridHeaderSort)) {
        m_model.ClickSortColumn(pressed);
        AdjustLayout();
    }
}

void GridCtrl::OnLButtonDblClk(UINT flags, POINT point) {
    // A second click, as far as selection goes: no cell editor opens.
    OnLButtonDown(flags, point);
}

void GridCtrl::OnRButtonDown(UINT flags, POINT point) {
    fw::Wnd::OnRButtonDown(flags, point);
    // The grid only takes focus here; a right click does not change the selection.
    SetFocus();
}

void GridCtrl::OnContextMenu(HWND, POINT) {
    // No menu, and the request goes no further up.
}

void GridCtrl::OnMouseMove(UINT flags, POINT point) {
    fw::Wnd::OnMouseMove(flags, point);
    if (m_resizingColumn >= 0) {
        // Example: a start width of 100 pressed at x 200 and moved to x 150 gives 50; moving to x
        // 100 would give 0, which is held at 8.
        const int width = std::max<int>(kMinColumnWidth, m_resizeStartWidth + point.x - m_resizeStartX);
        m_model.SetColumnWidth(m_resizingColumn, width);
        // Every move lays out again, so the columns and boxes follow the drag as it happens.
        AdjustLayout();
    }
}

void GridCtrl::OnCaptureChanged(HWND wnd) {
    fw::Wnd::OnCaptureChanged(wnd);
    // Losing capture to another window ends any press or resize without sorting.
    if (wnd != m_hWnd) {
        m_pressedHeader = -1;
        m_resizingColumn = -1;
    }
}

BOOL GridCtrl::OnSetCursor(HWND wnd, UINT hitTest, UINT message) {
    if (hitTest == HTCLIENT && wnd == m_hWnd) {
        POINT p;
        ::GetCursorPos(&p);
        ScreenToClient(&p);
        // The resize cursor stays for the whole drag, even when the pointer leaves the divider.
        if (m_resizingColumn >= 0 || m_layout.HitTest(p.x, p.y).area == GridArea::kHeaderDivider) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
            return TRUE;
        }
    }
    return fw::Wnd::OnSetCursor(wnd, hitTest, message);
}

BOOL GridCtrl::OnMouseWheel(UINT, short delta, POINT) {
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // When the wheel is set to scroll by pages, each notch moves one page of rows.
    if (lines == WHEEL_PAGESCROLL) lines = static_cast<UINT>(m_layout.RowsPerPage());
    // Part deltas add up across messages, so two deltas of 60 make one notch of 120.
    m_wheelRest += delta;
    const int notches = m_wheelRest / WHEEL_DELTA;
    m_wheelRest -= notches * WHEEL_DELTA;
    // Turning the wheel away gives a positive delta, so the view moves back: one notch at 3 lines
    // moves from row 10 to row 7.
    if (notches != 0) ScrollTo(m_layout.firstRow - notches * static_cast<int>(lines), m_layout.scrollX);
    return TRUE;
}

void GridCtrl::OnVScroll(UINT code, UINT, HWND) {
    int first = m_layout.firstRow;
    const int page = m_layout.RowsPerPage();
    switch (code) {
        case SB_LINEUP: first -= 1; break;
        case SB_LINEDOWN: first += 1; break;
        case SB_PAGEUP: first -= page; break;
        case SB_PAGEDOWN: first += page; break;
        case SB_TOP: first = 0; break;
        case SB_BOTTOM: first = m_layout.MaxFirstRow(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The 32-bit track position: the message carries only 16 bits.
            SCROLLINFO si = {sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(m_hWnd, SB_VERT, &si);
            first = si.nTrackPos;
            break;
        }
        // SB_ENDSCROLL and any other code change nothing.
        default: return;
    }
    ScrollTo(first, m_layout.scrollX);
}

void GridCtrl::OnHScroll(UINT code, UINT, HWND) {
    int x = m_layout.scrollX;
    // A page is the width to the right of the row header, but never less than one line step.
    const int page = std::max(kLineScroll, m_layout.clientWidth - m_layout.rowHeaderWidth);
    switch (code) {
        case SB_LINELEFT: x -= kLineScroll; break;
        case SB_LINERIGHT: x += kLineScroll; break;
        case SB_PAGELEFT: x -= page; break;
        case SB_PAGERIGHT: x += page; break;
        case SB_LEFT: x = 0; break;
        case SB_RIGHT: x = m_layout.MaxScrollX(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si = {sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(m_hWnd, SB_HORZ, &si);
            x = si.nTrackPos;
            break;
        }
        default: return;
    }
    ScrollTo(m_layout.firstRow, x);
}

// ---- Keyboard and focus ----

UINT GridCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void GridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // The page keys move by the number of rows that fit on one page.
    const int page = m_layout.RowsPerPage();
    switch (key) {
        case VK_UP: MoveSelection(-1); return;
        case VK_DOWN: MoveSelection(1); return;
        case VK_PRIOR: MoveSelection(-page); return;
        case VK_NEXT: MoveSelection(page); return;
        case VK_HOME: SelectPosition(0); return;
        // With no rows shown, SelectPosition returns at once.
        case VK_END: SelectPosition(m_model.GetShownCount() - 1); return;
        // The left and right keys scroll by 20 pixels instead of moving the selection, since rows
        // are selected whole.
        case VK_LEFT: ScrollTo(m_layout.firstRow, m_layout.scrollX - kLineScroll); return;
        case VK_RIGHT: ScrollTo(m_layout.firstRow, m_layout.scrollX + kLineScroll); return;
        default:
            // Delete, F2, Ctrl+V and the like: the cells are read-only.
            fw::Wnd::OnKeyDown(key, repeat, flags);
    }
}

void GridCtrl::OnChar(UINT, UINT, UINT) {
    // Typing edits nothing.
}

LRESULT GridCtrl::OnIgnoredEdit(WPARAM, LPARAM) {
    // Paste, cut, clear, undo and dropped files change no cell.
    return 0;
}

void GridCtrl::OnSetFocus(HWND previous) {
    fw::Wnd::OnSetFocus(previous);
    Invalidate(FALSE);
}

void GridCtrl::OnKillFocus(HWND next) {
    fw::Wnd::OnKillFocus(next);
    Invalidate(FALSE);
}

LRESULT GridCtrl::OnSetFontMessage(WPARAM wParam, LPARAM lParam) {
    // A null font in wParam brings back the kit's regular font; a font passed in is never deleted
    // by the grid.
    m_font = wParam ? reinterpret_cast<HFONT>(wParam) : VisualManager::Instance().GetFont(Font::kRegular);
    MeasureFont();
    AdjustLayout();
    // LOWORD(lParam) is the redraw flag that WM_SETFONT carries.
    if (LOWORD(lParam)) Invalidate(FALSE);
    return 0;
}

LRESULT GridCtrl::OnGetFontMessage(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_font); }

}  // namespace kit
