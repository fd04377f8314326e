// The real main window's splitters driven with real input (SendInput):
// Escape with the focus in a filter box and a lost capture put the size back,
// and a splitter dragged to its limit, maximised or restored, leaves a window
// that fits the work area with the panes giving way and the view at its floor.
#include "RealInputTest.h"

#include <functional>
#include <string>

#include "kit/frame/FrameWnd.h"
#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnView.h"
#include "support/MouseInput.h"

namespace {

std::string Text(const RECT& r)
{
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "}";
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

SIZE SizeOf(HWND hwnd)
{
    RECT r;
    ::GetWindowRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

class SplitterTest : public RealInputTest {
protected:
    HWND Folder() const { return m_frame->m_fileView.m_hWnd; }
    HWND Log() const { return m_frame->m_outputWnd.m_hWnd; }
    HWND View() const { return m_frame->m_pView->m_hWnd; }

    // The middle of a pane's splitter on the screen: right of the Folder
    // List, above the log pane.
    POINT SplitterOf(HWND pane) const
    {
        RECT r;
        ::GetWindowRect(pane, &r);
        const int s = kit::FrameWnd::kSplitterSize;
        if (pane == Folder()) return {r.right + s / 2, (r.top + r.bottom) / 2};
        return {(r.left + r.right) / 2, r.top - s / 2 - 1};
    }
    // Presses on the splitter and moves in steps to the point.
    void PressAndMove(POINT from, POINT to)
    {
        MoveTo(from);
        Button(true);
        ASSERT_TRUE(PumpUntil([&] { return m_frame->IsDraggingSplitter(); }, 3000)) << "no drag from the press";
        for (int i = 1; i <= 4; ++i) MoveTo({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    }
    void DragTo(HWND pane, POINT to, const std::function<bool()>& reached)
    {
        PressAndMove(SplitterOf(pane), to);
        EXPECT_TRUE(MoveUntil(to, reached)) << "the drag did not follow the pointer";
        Button(false);
        PumpUntil([&] { return !m_frame->IsDraggingSplitter(); }, 3000);
    }

    void SetState(int show)
    {
        ::ShowWindow(m_frame->m_hWnd, show);
        PumpUntil([&] { return (::IsZoomed(m_frame->m_hWnd) != FALSE) == (show == SW_MAXIMIZE); }, 3000);
        Settle();
    }

    RECT WorkArea() const
    {
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoW(::MonitorFromWindow(m_frame->m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
        return monitor.rcWork;
    }

    // Restored, the whole window lies in the work area; maximised, its client
    // area does (the borders may hang over). The status bar is on the screen,
    // the panes have given way to the view's floor, nothing below its floor.
    void ExpectFits(const char* when)
    {
        SCOPED_TRACE(when);
        RECT work = WorkArea();
        RECT workCheck = {};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workCheck, 0);
        EXPECT_TRUE(Inside(work, workCheck) || Inside(workCheck, work));
        RECT window;
        ::GetWindowRect(m_frame->m_hWnd, &window);
        RECT client;
        ::GetClientRect(m_frame->m_hWnd, &client);
        ::MapWindowPoints(m_frame->m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (::IsZoomed(m_frame->m_hWnd)) {
            EXPECT_TRUE(Inside(client, work)) << "client " << Text(client) << " work area " << Text(work);
        } else {
            EXPECT_TRUE(Inside(window, work)) << "window " << Text(window) << " work area " << Text(work);
        }
        RECT status;
        ::GetWindowRect(m_frame->m_statusBar.m_hWnd, &status);
        EXPECT_TRUE(Inside(status, work)) << "status bar " << Text(status) << " work area " << Text(work);
        EXPECT_GE(SizeOf(View()).cx, kit::FrameWnd::kMinViewWidth);
        EXPECT_GE(SizeOf(View()).cy, kit::FrameWnd::kMinViewHeight);
        EXPECT_GE(SizeOf(Folder()).cx, kit::FrameWnd::kMinPaneSize);
        EXPECT_GE(SizeOf(Log()).cy, kit::FrameWnd::kMinPaneSize);
    }
};

TEST_F(SplitterTest, EscapeWithTheFocusInAFilterBoxPutsTheSizeBackAndLeavesTheFilter)
{
    HWND box = m_frame->m_pGridCtrl->GetFilterBox(0);
    ASSERT_NE(box, nullptr);
    ::SetFocus(box);
    ::SetWindowTextW(box, L"abc");
    PumpPending();
    ASSERT_EQ(::GetFocus(), box);
    struct Case {
        const char* name;
        bool log;
        POINT by;
    } const cases[] = {{"Folder List", false, {90, 20}}, {"log pane", true, {-30, -70}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND pane = c.log ? Log() : Folder();
        const SIZE before = SizeOf(pane);
        const POINT from = SplitterOf(pane);
        const POINT to = {from.x + c.by.x, from.y + c.by.y};
        PressAndMove(from, to);
        const int expected = c.log ? before.cy - c.by.y : before.cx + c.by.x;
        EXPECT_TRUE(MoveUntil(to, [&] { return (c.log ? SizeOf(pane).cy : SizeOf(pane).cx) == expected; }))
            << "dragged to " << SizeOf(pane).cx << " x " << SizeOf(pane).cy;

        Key(VK_ESCAPE);
        EXPECT_FALSE(m_frame->IsDraggingSplitter());
        EXPECT_EQ(SizeOf(pane).cx, before.cx);
        EXPECT_EQ(SizeOf(pane).cy, before.cy);
        EXPECT_EQ(m_frame->m_pGridCtrl->GetFilterText(0), u"abc") << "the Escape went to the filter box";
        EXPECT_EQ(::GetFocus(), box);
        // Moves until the release change nothing, and the release lands nowhere.
        MoveTo({from.x + 2 * c.by.x, from.y + 2 * c.by.y});
        EXPECT_EQ(SizeOf(pane).cx, before.cx);
        EXPECT_EQ(SizeOf(pane).cy, before.cy);
        Button(false);
        EXPECT_NE(::GetCapture(), m_frame->m_hWnd);
        EXPECT_EQ(SizeOf(pane).cx, before.cx);
        EXPECT_EQ(SizeOf(pane).cy, before.cy);
    }
    // Without a drag, Escape is the filter box's again: it empties it.
    Key(VK_ESCAPE);
    EXPECT_EQ(m_frame->m_pGridCtrl->GetFilterText(0), u"");
}

TEST_F(SplitterTest, ALostCapturePutsTheSizeBack)
{
    const SIZE before = SizeOf(Folder());
    const POINT from = SplitterOf(Folder());
    PressAndMove(from, {from.x + 80, from.y});
    ASSERT_TRUE(MoveUntil({from.x + 80, from.y}, [&] { return SizeOf(Folder()).cx == before.cx + 80; }))
        << "dragged to " << SizeOf(Folder()).cx;
    ::SetCapture(View());  // another window takes the mouse
    PumpPending();
    EXPECT_FALSE(m_frame->IsDraggingSplitter());
    EXPECT_EQ(SizeOf(Folder()).cx, before.cx);
    MoveTo({from.x + 120, from.y});
    Button(false);
    ::ReleaseCapture();
    EXPECT_EQ(SizeOf(Folder()).cx, before.cx);
}

// Each splitter dragged to its limit maximised, then restored, then dragged
// to its limit restored and maximised again: the window fits the work area
// every time, and can still be made smaller than its panes.
TEST_F(SplitterTest, ASplitterAtItsLimitLeavesAWindowThatFitsTheWorkArea)
{
    struct Case {
        const char* name;
        bool log;
    } const cases[] = {{"Folder List to the right edge", false}, {"log pane to the top", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND pane = c.log ? Log() : Folder();
        const RECT work = WorkArea();
        auto limit = [&] {
            POINT from = SplitterOf(pane);
            return c.log ? POINT{from.x, work.top} : POINT{work.right - 1, from.y};
        };

        const int floor = c.log ? kit::FrameWnd::kMinViewHeight : kit::FrameWnd::kMinViewWidth;
        auto atLimit = [&] { return (c.log ? SizeOf(View()).cy : SizeOf(View()).cx) == floor; };
        SetState(SW_MAXIMIZE);
        DragTo(pane, limit(), atLimit);
        EXPECT_TRUE(atLimit()) << "the view keeps its floor at the limit, and no more";
        ExpectFits("maximised, dragged to the limit");
        SetState(SW_RESTORE);
        ExpectFits("restored");
        DragTo(pane, limit(), atLimit);
        ExpectFits("restored, dragged to the limit");
        SetState(SW_MAXIMIZE);
        ExpectFits("maximised again");
        SetState(SW_RESTORE);
        ExpectFits("restored again");

        // Smaller than its panes: they give way.
        const SIZE paneBefore = SizeOf(pane);
        ::SetWindowPos(m_frame->m_hWnd, nullptr, 0, 0, 200, 200, SWP_NOMOVE | SWP_NOZORDER);
        PumpPending();
        RECT window;
        ::GetWindowRect(m_frame->m_hWnd, &window);
        EXPECT_LT(c.log ? window.bottom - window.top : window.right - window.left,
                  c.log ? paneBefore.cy : paneBefore.cx);
        ExpectFits("made small");
        ::SetWindowPos(m_frame->m_hWnd, nullptr, 40, 30, 1000, 700, SWP_NOZORDER);
        PumpPending();
    }
}

}  // namespace
