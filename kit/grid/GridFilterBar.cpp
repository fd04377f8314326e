/*
 * The strip of filter boxes under the grid's header, a child window of the grid with one edit box
 * per filtered column. SetColumns builds the boxes, indexed by column. Place copies the grid's
 * layout, moves the strip below the header and right of the row header, and fits each box into its
 * column. OnPaint draws the column frames and dividers from that copied layout. The boxes'
 * notifications go on to the grid, and their texts are read back as UTF-16.
 */
#include "kit/grid/GridFilterBar.h"

#include <algorithm>

#include "kit/look/VisualManager.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(GridFilterBar, fw::Wnd)
FW_ON_WM_PAINT()
FW_ON_WM_ERASEBKGND()
FW_ON_MESSAGE(WM_CTLCOLOREDIT, &GridFilterBar::OnCtlColorEdit)
FW_END_MESSAGE_MAP()

GridFilterBar::GridFilterBar() = default;

GridFilterBar::~GridFilterBar() {
    // The boxes go first: their windows are children of the strip.
    m_boxes.clear();
}

bool GridFilterBar::Create(fw::Wnd* grid) {
    const wchar_t* cls = RegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    // WS_EX_CONTROLPARENT lets Tab walk the boxes.
    return CreateEx(WS_EX_CONTROLPARENT, cls, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, grid->GetSafeHwnd(),
                    nullptr);
}

void GridFilterBar::SetPrompt(const std::wstring& prompt) {
    m_prompt = prompt;
    for (auto& box : m_boxes) {
        if (box) box->Invalidate();
    }
}

// The font is measured through the strip's own window, so Create must come first; the measured
// height later caps each box's height in Place.
void GridFilterBar::SetBoxFont(HFONT font) {
    m_font = font;
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW tm = {};
    if (::GetTextMetricsW(dc, &tm) && tm.tmHeight > 0) m_textHeight = tm.tmHeight;
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    for (auto& box : m_boxes) {
        if (box) box->SetFont(font);
    }
}

// Every old box is discarded and m_boxes gets one slot per column, so slot c is column c.
// Unfiltered columns, and boxes whose window fails to be created, stay null; GetBoxObject, Place
// and OnPaint skip them. Each box's control id is kFirstBoxId plus its column, so column 3 gets
// kFirstBoxId + 3.
void GridFilterBar::SetColumns(const std::vector<bool>& filtered) {
    m_boxes.clear();
    m_boxes.resize(filtered.size());
    for (std::size_t c = 0; c < filtered.size(); ++c) {
        if (!filtered[c]) continue;
        auto box = std::make_unique<GridFilterEdit>(m_prompt);
        const UINT id = kFirstBoxId + static_cast<UINT>(c);
        if (!box->CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, 0, 0, 0, 0,
                           m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)))) {
            continue;
        }
        if (m_font) box->SetFont(m_font, FALSE);
        box->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 2));
        m_boxes[c] = std::move(box);
    }
}

void GridFilterBar::Place(const GridLayout& layout, bool visible) {
    m_layout = layout;
    // With clientWidth 500 and rowHeaderWidth 30 the strip is 470 wide; a width of 0 or less hides
    // it even when visible is asked.
    const int width = std::max(0, layout.clientWidth - layout.rowHeaderWidth);
    SetWindowPos(nullptr, layout.rowHeaderWidth, layout.headerHeight, width, layout.filterHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | (visible && width > 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    for (std::size_t c = 0; c < m_boxes.size() && c < layout.columnWidths.size(); ++c) {
        if (!m_boxes[c]) continue;
        const GridRect r = layout.FilterRect(static_cast<int>(c));
        // Inside the box's frame: one pixel of frame and one of space.
        const int left = r.left - layout.rowHeaderWidth + 3;
        const int boxWidth = std::max(0, r.Width() - 7);
        // One line high and centred in the frame, so that typed text and the
        // prompt stand at the same place.
        const int boxHeight = std::max(0, std::min(r.Height() - 6, m_textHeight + 2));
        const int top = (r.Height() - boxHeight) / 2;
        // Painted afresh where it lands: the system's copy of a moved box
        // brings along only what was on screen, so a prompt that was
        // scrolled out of the strip would come back missing.
        m_boxes[c]->SetWindowPos(nullptr, left, top, boxWidth, boxHeight,
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
    Invalidate();
}

HWND GridFilterBar::GetBox(int column) const {
    GridFilterEdit* box = GetBoxObject(column);
    return box ? box->GetSafeHwnd() : nullptr;
}

GridFilterEdit* GridFilterBar::GetBoxObject(int column) const {
    if (column < 0 || column >= static_cast<int>(m_boxes.size())) return nullptr;
    return m_boxes[static_cast<std::size_t>(column)].get();
}

// The buffer holds one more character for the terminator and is cut to what GetWindowTextW copied;
// each 16-bit wchar_t is then copied as one char16_t.
std::u16string GridFilterBar::GetText(int column) const {
    HWND box = GetBox(column);
    if (!box) return {};
    const int length = ::GetWindowTextLengthW(box);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(box, &text[0], length + 1)));
    return std::u16string(text.begin(), text.end());
}

// Only boxes that still hold text are emptied, so an empty box raises no change notification to
// the grid.
void GridFilterBar::ClearAll() {
    for (auto& box : m_boxes) {
        if (box && ::GetWindowTextLengthW(box->GetSafeHwnd()) > 0) box->SetWindowText(L"");
    }
}

bool GridFilterBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The boxes' notifications belong to the grid.
    ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, wParam, lParam);
    return true;
}

// The edit boxes draw on the same window-face colour that OnPaint fills their frames with.
LRESULT GridFilterBar::OnCtlColorEdit(WPARAM wParam, LPARAM) {
    VisualManager& vm = VisualManager::Instance();
    HDC dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, vm.GetColour(Colour::kWindowText));
    ::SetBkColor(dc, vm.GetColour(Colour::kWindowFace));
    return reinterpret_cast<LRESULT>(vm.GetBrush(Colour::kWindowFace));
}

// Nothing is erased here because OnPaint fills the whole client area.
BOOL GridFilterBar::OnEraseBkgnd(HDC) { return TRUE; }

void GridFilterBar::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    VisualManager& vm = VisualManager::Instance();
    VisualManager::FillSolid(dc, client, vm.GetColour(Colour::kHeaderFace));
    for (std::size_t c = 0; c < m_boxes.size() && c < m_layout.columnWidths.size(); ++c) {
        GridRect g = m_layout.FilterRect(static_cast<int>(c));
        // Grid coordinates become the strip's own, with the strip's top at 0.
        RECT r = {g.left - m_layout.rowHeaderWidth, 0, g.right - m_layout.rowHeaderWidth, g.Height()};
        // The column's dividing line, as in the header above.
        RECT line = {r.right - 1, r.top, r.right, r.bottom};
        VisualManager::FillSolid(dc, line, vm.GetColour(Colour::kGridLine));
        if (!m_boxes[c]) continue;
        // The frame line runs at r.left + 2 and r.right - 4, so the box that Place puts at r.left
        // + 3 and makes 7 narrower fills exactly the inside of it.
        RECT frame = {r.left + 2, r.top + 2, r.right - 3, r.bottom - 2};
        VisualManager::FillSolid(dc, frame, vm.GetColour(Colour::kWindowFace));
        VisualManager::FrameSolid(dc, frame, vm.GetColour(Colour::kGridLine));
    }
    // A line along the bottom edge separates the strip from the rows below.
    RECT bottom = {client.left, client.bottom - 1, client.right, client.bottom};
    VisualManager::FillSolid(dc, bottom, vm.GetColour(Colour::kGridLine));
    ::EndPaint(m_hWnd, &ps);
}

}  // namespace kit
