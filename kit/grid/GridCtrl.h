// The grid control: a column header that sorts by a click, a row header, a
// filter row, read-only cells and single whole-row selection, over a
// GridModel. It paints only the rows in view. Row operations may be called
// from any thread: rows added wait whole until the grid's own thread takes
// them; the other operations are carried out on that thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fw/Wnd.h"
#include "kit/grid/GridLayout.h"
#include "kit/grid/GridModel.h"
#include "kit/grid/GridRow.h"
#include "kit/grid/GridRowInbox.h"

namespace kit {

class GridFilterBar;

// Header options.
constexpr DWORD kGridHeaderMoveColumn = 1;    // drag a header to move its column (not offered)
constexpr DWORD kGridHeaderSort = 4;          // a click sorts by the column
constexpr DWORD kGridHeaderSelectColumn = 8;  // a click selects the column (not offered)

class GridCtrl : public fw::Wnd {
    FW_DECLARE_DYNAMIC(GridCtrl)
    FW_DECLARE_MESSAGE_MAP()
public:
    static const wchar_t* const kClassName;
    // The grid's own messages: a call carried out on the grid's thread, and
    // the posted layout pass. Registered, so no parent's numbers clash.
    static UINT CallMessage();
    static UINT LayoutMessage();

    GridCtrl();
    ~GridCtrl() override;

    using fw::Wnd::Create;
    bool Create(DWORD style, const RECT& rect, fw::Wnd* parent, UINT id);
    bool PreCreateWindow(CREATESTRUCTW& cs) override;

    // Settings, as the grid's creation makes them.
    void EnableMarkSortedColumn(BOOL mark = TRUE, BOOL redraw = TRUE);
    void EnableHeader(BOOL enable = TRUE, DWORD options = kGridHeaderSort);
    void EnableRowHeader(BOOL enable = TRUE, DWORD options = 0xFFFFFFFF, int width = 30);
    void SetReadOnly(BOOL readOnly = TRUE);
    // Refused (FALSE) unless the grid is read-only.
    BOOL SetWholeRowSel(BOOL wholeRow = TRUE);
    void SetSingleSel(BOOL single = TRUE);
    int InsertColumn(int index, const wchar_t* title, int width, int image = -1);
    // Filter boxes, with their prompt, for the columns listed.
    void EnableFilterBar(BOOL enable, const wchar_t* prompt, BOOL caseSensitive, const std::vector<int>& columns);
    // The framework's own tool tips for the window; the grid shows none of
    // them (its clear-filters button has a tool tip of the kit's own).
    void EnableToolTips(BOOL enable = TRUE) { m_bFrameworkToolTips = enable != FALSE; }

    bool IsSortedColumnMarked() const { return m_bMarkSortedColumn; }
    bool IsHeaderEnabled() const { return m_bHeader; }
    DWORD GetHeaderOptions() const { return m_headerOptions; }
    bool IsRowHeaderEnabled() const { return m_bRowHeader; }
    int GetRowHeaderWidth() const { return m_bRowHeader ? m_rowHeaderWidth : 0; }
    bool IsReadOnly() const { return m_bReadOnly; }
    bool IsWholeRowSel() const { return m_bWholeRowSel; }
    bool IsSingleSel() const { return m_bSingleSel; }
    bool IsFilterBarEnabled() const { return m_bFilterBar; }
    bool AreFrameworkToolTipsEnabled() const { return m_bFrameworkToolTips; }
    std::wstring GetColumnName(int column) const;
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);

    // Rows; callable from any thread.
    int GetColumnCount() const { return m_columnCount.load(); }
    // A new row, not yet in the grid, with that many empty cells.
    GridRow* CreateRow(int cells) const { return new GridRow(cells); }
    // Appends the row and returns its id (the rows held before it). The
    // grid takes the row's texts and deletes the row object: do not touch
    // it afterwards. From another thread the row waits, whole, until the
    // grid's thread takes it (at the next layout pass or row operation);
    // no message is sent per row. With recalcLayout, one layout pass is
    // posted to the grid, shared by every row added before it runs.
    int AddRow(GridRow* row, BOOL recalcLayout = TRUE);
    // Every row added since the grid was emptied, filtered-out and waiting
    // ones included.
    int GetRowCount(BOOL includeGroups = FALSE) const;
    // Deletes every row and the selection; columns, sort and filters stay.
    void RemoveAll();
    std::u16string GetItemText(int rowId, int column) const;
    void SetItemText(int rowId, int column, const std::u16string& text, BOOL redraw = TRUE);

    // Selection: one whole row, by id.
    int HitTestRow(POINT point) const;
    void SelectRow(int rowId, BOOL redraw = TRUE);
    int GetSelectedRow() const;
    void EnsureVisible(int rowId);

    // Sorting and filtering, as a click or typing would.
    void SetSortColumn(int column, BOOL ascending);
    int GetSortColumn() const;
    bool IsSortAscending() const;
    void SetFilterText(int column, const std::u16string& text);
    std::u16string GetFilterText(int column) const;
    void ClearAllFilters();

    // Carries out the layout: waiting rows take their place, scroll bars
    // and the filter row follow.
    void AdjustLayout();

    // The clock that spaces layout passes and repaints, in milliseconds; it
    // wraps as GetTickCount does. GetTickCount unless a test gives another.
    using Clock = DWORD (*)();
    static DWORD SystemClock();
    void SetClock(Clock clock) { m_clock = clock ? clock : &SystemClock; }

    // For the grid's own thread (tests and painting helpers).
    const GridModel& GetModel() const { return m_model; }
    const GridLayout& GetLayout() const { return m_layout; }
    HWND GetFilterBox(int column) const;
    bool FilterBoxShowsPrompt(int column) const;
    HWND GetToolTips() const { return m_toolTips; }

    // Message handlers; a derived grid calls them by name.
    int OnCreate(CREATESTRUCTW* cs);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnLButtonDblClk(UINT flags, POINT point);
    void OnRButtonDown(UINT flags, POINT point);
    void OnMouseMove(UINT flags, POINT point);
    BOOL OnMouseWheel(UINT flags, short delta, POINT point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    BOOL OnSetCursor(HWND wnd, UINT hitTest, UINT message);
    void OnHScroll(UINT code, UINT pos, HWND bar);
    void OnVScroll(UINT code, UINT pos, HWND bar);
    UINT OnGetDlgCode();
    void OnSetFocus(HWND previous);
    void OnKillFocus(HWND next);
    void OnCaptureChanged(HWND wnd);
    void OnContextMenu(HWND wnd, POINT point);
    void OnTimer(UINT_PTR id);
    LRESULT OnSetFontMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFontMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnIgnoredEdit(WPARAM wParam, LPARAM lParam);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Runs fn on the grid's thread with a synchronous message when called
    // from another thread; false when the caller should do the work itself.
    bool RunOnGridThread(const std::function<void()>& fn) const;
    void MeasureFont();
    void UpdateScrollBars();
    void PlaceChildren();
    void ScrollTo(int firstRow, int scrollX);
    void SelectPosition(int position);
    void MoveSelection(int delta);
    void LayoutPass();
    // Moves the rows that other threads added into the model.
    void TakeWaitingRows();
    void Paint(HDC dc, const RECT& client);
    void PaintHeader(HDC dc);
    void PaintRows(HDC dc);
    void PaintClearFiltersButton(HDC dc);
    void UpdateToolTipRect();
    HDC BeginBuffer(HDC target, int width, int height);
    void ReleaseBuffer();

    // Touched by the grid's thread alone; other threads' rows wait in m_inbox.
    GridModel m_model;
    GridRowInbox m_inbox;
    GridLayout m_layout;
    std::unique_ptr<GridFilterBar> m_filterBar;
    // The off-screen bitmap that the grid paints into, kept between paints.
    HDC m_bufferDc = nullptr;
    HBITMAP m_bufferBitmap = nullptr;
    HGDIOBJ m_bufferOld = nullptr;
    SIZE m_bufferSize = {0, 0};
    HWND m_toolTips = nullptr;
    HFONT m_font = nullptr;
    HFONT m_boldFont = nullptr;  // made from m_font for the sorted header
    int m_textHeight = 0;
    std::atomic<int> m_columnCount{0};
    DWORD m_threadId = 0;

    bool m_bMarkSortedColumn = false;
    bool m_bHeader = false;
    DWORD m_headerOptions = 0;
    bool m_bRowHeader = false;
    DWORD m_rowHeaderOptions = 0;
    int m_rowHeaderWidth = 0;
    bool m_bReadOnly = false;
    bool m_bWholeRowSel = false;
    bool m_bSingleSel = false;
    bool m_bFilterBar = false;
    bool m_bFrameworkToolTips = true;
    std::wstring m_filterPrompt;
    std::vector<bool> m_filterColumns;

    // Mouse state.
    int m_pressedHeader = -1;
    int m_resizingColumn = -1;
    int m_resizeStartX = 0;
    int m_resizeStartWidth = 0;
    int m_wheelRest = 0;

    Clock m_clock = &SystemClock;
    // Repaints while rows stream in are spaced (see OnPaint).
    static constexpr UINT_PTR kPaintTimer = 2;
    // Under Wine a layout pass costs about 3 ms and a paint 2 ms: while a
    // scan streams rows in, a tenth of a second apart keeps them to a few
    // percent of the scan and the rows still show as they come.
    static constexpr DWORD kStreamPaintGap = 100;  // ms
    static constexpr DWORD kStreamLayoutGap = 100;  // ms
    // Readings of the clock, each with the flag that says it was taken:
    // only differences of readings are compared, never a reading itself.
    DWORD m_lastPaintTick = 0;
    bool m_painted = false;
    DWORD m_lastAddTick = 0;
    bool m_rowsTaken = false;
    bool m_paintDeferred = false;
    bool RowsStreaming(DWORD now) const { return m_rowsTaken && now - m_lastAddTick < 2 * kStreamPaintGap; }

    // The posted layout pass, and the wait after the last one.
    std::atomic<bool> m_layoutPosted{false};
    DWORD m_lastLayoutTick = 0;
    DWORD m_layoutGap = 0;
    bool m_updatingScrollBars = false;
    // What the scroll bars and the filter row were last given: passes that
    // change neither leave them alone.
    SCROLLINFO m_lastVert = {};
    SCROLLINFO m_lastHorz = {};
    GridLayout m_placedLayout;
    bool m_placedVisible = false;
    bool m_clearingFilters = false;
};

}  // namespace kit
