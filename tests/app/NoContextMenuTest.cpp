// No context menu opens anywhere in the real main window: a hook catches
// any menu that opens (and closes it, so the test fails instead of hanging),
// and records where each request went, so that a window which stops
// answering the request itself is seen passing it on.
#include "MainFrameFixture.h"

#include <vector>

#include "app/Messages.h"
#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnView.h"
#include "support/MenuWatch.h"

namespace {

// Gives the main window a caption of the system's for a while, as it has
// where the ribbon only extends into the caption (desktop composition): a
// request that reached the system's own handling with a point there would
// open the window menu.
class SystemCaption {
public:
    explicit SystemCaption(HWND frame) : m_frame(frame), m_style(::GetWindowLongPtrW(frame, GWL_STYLE))
    {
        Apply(m_style | WS_CAPTION);
    }
    ~SystemCaption() { Apply(m_style); }
    // The middle of the caption, in screen coordinates.
    POINT Point() const
    {
        RECT window;
        ::GetWindowRect(m_frame, &window);
        return {(window.left + window.right) / 2,
                window.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2};
    }

private:
    void Apply(LONG_PTR style)
    {
        ::SetWindowLongPtrW(m_frame, GWL_STYLE, style);
        ::SetWindowPos(m_frame, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    HWND m_frame;
    LONG_PTR m_style;
};

POINT CentreOf(HWND wnd)
{
    RECT r;
    ::GetWindowRect(wnd, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(MainFrameTest, NoContextMenuOpensAnywhere)
{
    CBrisoltGridCtrl* grid = m_frame->m_pGridCtrl;
    ASSERT_NE(grid, nullptr);
    const HWND frame = m_frame->m_hWnd;
    const HWND statusBar = m_frame->m_statusBar.m_hWnd;
    const HWND fileView = m_frame->m_fileView.m_hWnd;
    const HWND box = grid->GetFilterBox(1);
    const HWND filterRow = ::GetParent(box);
    SystemCaption systemCaption(frame);
    const POINT caption = systemCaption.Point();
    ASSERT_EQ(m_frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);

    // Each window and the windows that a request sent to it reaches, in
    // order: the window that answers it ends the path.
    struct Case {
        const char* what;
        HWND target;
        std::vector<HWND> path;
    } const cases[] = {
        {"main window", frame, {frame}},
        {"ribbon", m_frame->m_ribbonBar.m_hWnd, {m_frame->m_ribbonBar.m_hWnd}},
        {"status bar", statusBar, {statusBar}},
        {"progress bar", m_frame->m_statusBar.m_progress.m_hWnd, {m_frame->m_statusBar.m_progress.m_hWnd, statusBar}},
        {"caption bar", m_frame->m_captionBar.m_hWnd, {m_frame->m_captionBar.m_hWnd, frame}},
        {"folder list", fileView, {fileView}},
        {"tree", m_frame->m_pTreeCtrl->m_hWnd, {m_frame->m_pTreeCtrl->m_hWnd, fileView}},
        {"log pane", m_frame->m_outputWnd.m_hWnd, {m_frame->m_outputWnd.m_hWnd}},
        {"log list", m_frame->m_pLogList->m_hWnd, {m_frame->m_pLogList->m_hWnd}},
        {"view", m_frame->m_pView->m_hWnd, {m_frame->m_pView->m_hWnd, frame}},
        {"grid", grid->m_hWnd, {grid->m_hWnd}},
        {"filter row", filterRow, {filterRow, grid->m_hWnd}},
        {"filter box", box, {box}},
    };
    MenuWatch watch;
    for (const Case& c : cases) {
        // A right click on the window, one on the main window's caption,
        // and the menu key (no point).
        for (POINT at : {CentreOf(c.target), caption, POINT{-1, -1}}) {
            ::SendMessageW(c.target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(c.target), MAKELPARAM(at.x, at.y));
            PumpPending();
            EXPECT_EQ(watch.TakeReceivers(), c.path) << c.what << " at " << at.x << "," << at.y;
        }
    }

    // Right clicks as the mouse gives them. The tree and the list wait for
    // the release inside their press: it is queued first.
    m_frame->m_pTreeCtrl->InsertItem(L"C:\\mail\\Outlook.NK2", 0, 0);
    m_frame->m_strLogLine = L"a line";
    m_frame->SendMessage(UWM_LOG_LINE, 0, 0);
    for (HWND h : {m_frame->m_pTreeCtrl->m_hWnd, m_frame->m_pLogList->m_hWnd, grid->m_hWnd, box}) {
        ::PostMessageW(h, WM_RBUTTONUP, 0, MAKELPARAM(10, 5));
        ::SendMessageW(h, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 5));
        PumpPending();
    }
    watch.TakeReceivers();
    EXPECT_EQ(watch.Menus(), 0);
}

}  // namespace
