// Dragging the panes of the real main window with real input (SendInput):
// the guides and the floating pane of smart docking, drops on a marker and
// elsewhere, docking back by a double-click, Escape and a lost capture, the
// outline of standard docking after a look, and what a drag leaves behind.
#include "RealInputTest.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "kit/docking/DockGuideWnd.h"
#include "kit/docking/DockingMode.h"
#include "kit/docking/FloatingFrame.h"
#include "kit/docking/PaneDrag.h"
#include "kit/look/VisualManager.h"
#include "res/resource.h"
#include "support/GuiResources.h"
#include "support/MouseInput.h"
#include "support/PromptPixels.h"
#include "results/BrisoltGridCtrl.h"

namespace {

using kit::DockGuideWnd;
using kit::DockSide;

POINT Centre(const kit::LayoutRect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class DockDragTest : public RealInputTest {
protected:
    kit::PaneDrag& Drag() { return m_frame->GetPaneDrag(); }
    kit::DockingControlBar& Folder() { return m_frame->m_fileView; }

    // Where a press grabs the "Folder List" by its caption strip.
    POINT FolderCaption()
    {
        RECT r;
        ::GetWindowRect(Folder().m_hWnd, &r);
        return {r.left + 40, r.top + Folder().GetCaptionHeight() / 2};
    }
    // Where a press grabs a floating pane's tool window by its title.
    static POINT FloatingCaption(kit::FloatingFrame* floating)
    {
        RECT window;
        RECT client;
        ::GetWindowRect(floating->m_hWnd, &window);
        ::GetClientRect(floating->m_hWnd, &client);
        POINT origin = {0, 0};
        ::ClientToScreen(floating->m_hWnd, &origin);
        return {window.left + 30, (window.top + origin.y) / 2};
    }
    // Presses at from and moves in steps past the drag threshold towards to.
    void StartDrag(POINT from, POINT to)
    {
        MoveTo(from);
        Button(true);
        for (int i = 1; i <= 4; ++i) MoveTo({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    }

    // What a failed start of a drag reports.
    std::string DragState()
    {
        POINT at;
        ::GetCursorPos(&at);
        POINT caption = FolderCaption();
        return "tracking " + std::to_string(Drag().IsTracking()) + ", dragging " + std::to_string(Drag().IsDragging()) +
               ", pointer " + std::to_string(at.x) + "," + std::to_string(at.y) + ", caption " +
               std::to_string(caption.x) + "," + std::to_string(caption.y) + ", captured by the frame " +
               std::to_string(::GetCapture() == m_frame->m_hWnd);
    }

    std::vector<const DockGuideWnd*> Shown(DockGuideWnd::Kind kind)
    {
        std::vector<const DockGuideWnd*> out;
        for (const DockGuideWnd* wnd : Drag().GetGuideWindows()) {
            if (wnd->GetKind() == kind && ::IsWindowVisible(wnd->m_hWnd)) out.push_back(wnd);
        }
        return out;
    }

    POINT LeftEdgeMarker()
    {
        kit::LayoutRect area = m_frame->GetDockAreaOnScreen();
        kit::DockGuides::Layout g = kit::DockGuides::Place(area, area.left + 1, area.top + 1);
        return Centre(g.edges[static_cast<int>(DockSide::kLeft)]);
    }
    // A point over the view that no guide covers.
    POINT Nowhere()
    {
        kit::LayoutRect area = m_frame->GetDockAreaOnScreen();
        return {area.left + area.Width() * 3 / 4, area.top + area.Height() / 4};
    }

    void ExpectDockedLeftAsAtStart(const RECT& startRect)
    {
        EXPECT_FALSE(Folder().IsFloating());
        EXPECT_TRUE(Folder().IsDocked());
        EXPECT_EQ(Folder().GetDockSide(), DockSide::kLeft);
        EXPECT_EQ(m_frame->GetPane(0), &Folder());
        EXPECT_EQ(::GetParent(Folder().m_hWnd), m_frame->m_hWnd);
        RECT now;
        ::GetWindowRect(Folder().m_hWnd, &now);
        EXPECT_TRUE(SameRect(now, startRect)) << now.left << "," << now.top << "," << now.right << "," << now.bottom;
        EXPECT_GT(Folder().GetCaptionHeight(), 0);
    }

    // Boxes of the grid's filter row whose screen pixels are not the prompt
    // (none once every empty box has painted), waited for until the time is up.
    std::string BoxesWithoutPrompt(DWORD timeoutMs = 3000)
    {
        const COLORREF face = kit::VisualManager::Instance().GetColour(kit::Colour::kWindowFace);
        std::string wrong;
        PumpUntil(
            [&] {
                wrong.clear();
                for (int c = 0; c < m_frame->m_pGridCtrl->GetColumnCount(); ++c) {
                    const PromptCheck check = CheckPrompt(m_frame->m_pGridCtrl->GetFilterBox(c), face);
                    if (check.match.different != 0)
                        wrong += " box " + std::to_string(c) + ": " + std::to_string(check.match.different) + " of " +
                                 std::to_string(check.match.shown) + " pixels wrong;";
                }
                return wrong.empty();
            },
            timeoutMs);
        return wrong;
    }
};

TEST_F(DockDragTest, SmartDragFloatsTheFolderListShowsTheGuidesAndDocksOnTheLeftMarker)
{
    ASSERT_EQ(kit::DockingMode::Get(), 0x81u);
    RECT start;
    ::GetWindowRect(Folder().m_hWnd, &start);
    const POINT grab = FolderCaption();

    // Within the drag threshold nothing happens yet.
    MoveTo(grab);
    Button(true);
    MoveTo({grab.x + 2, grab.y + 1});
    EXPECT_TRUE(Drag().IsTracking());
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_TRUE(Drag().GetGuideWindows().empty());
    EXPECT_FALSE(Folder().IsFloating());

    // Past it: the pane floats under the pointer and the guides appear.
    MoveTo({grab.x + 200, grab.y + 150});
    ASSERT_TRUE(Drag().IsDragging());
    EXPECT_EQ(::GetCapture(), m_frame->m_hWnd);
    ASSERT_TRUE(Folder().IsFloating());
    kit::FloatingFrame* floating = Folder().GetFloatingFrame();
    EXPECT_TRUE(::IsWindowVisible(floating->m_hWnd));
    EXPECT_EQ(floating->GetWindowText(), L"Folder List");
    EXPECT_EQ(Folder().GetCaptionHeight(), 0);  // the tool window's title stands in for the strip
    EXPECT_EQ(m_frame->GetPaneCount(), 1);
    EXPECT_EQ(Shown(DockGuideWnd::Kind::kMarker).size(), 4u);
    EXPECT_EQ(Shown(DockGuideWnd::Kind::kCross).size(), 1u);
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kPreview).empty());
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kOutline).empty());
    for (const DockGuideWnd* wnd : Drag().GetGuideWindows()) {
        EXPECT_TRUE(::GetWindowLongPtrW(wnd->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
        // Above the floating pane, which moved last.
        bool above = false;
        for (HWND h = ::GetWindow(floating->m_hWnd, GW_HWNDPREV); h && !above; h = ::GetWindow(h, GW_HWNDPREV)) {
            above = h == wnd->m_hWnd;
        }
        EXPECT_TRUE(above || !::IsWindowVisible(wnd->m_hWnd));
    }

    // Over a disabled marker (the folder list docks on the left only): no preview.
    kit::LayoutRect area = m_frame->GetDockAreaOnScreen();
    kit::DockGuides::Layout g = kit::DockGuides::Place(area, grab.x, grab.y);
    MoveTo(Centre(g.edges[static_cast<int>(DockSide::kRight)]));
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kPreview).empty());

    // Over the left marker: the preview shows exactly where and how large.
    ASSERT_TRUE(MoveUntil(LeftEdgeMarker(), [&] { return Shown(DockGuideWnd::Kind::kPreview).size() == 1; }))
        << "no preview over the left marker";
    auto preview = Shown(DockGuideWnd::Kind::kPreview);
    RECT shown;
    ::GetWindowRect(preview[0]->m_hWnd, &shown);
    EXPECT_TRUE(SameRect(shown, start)) << shown.left << "," << shown.top << "," << shown.right << "," << shown.bottom;
    BYTE alpha = 0;
    DWORD flags = 0;
    EXPECT_TRUE(::GetLayeredWindowAttributes(preview[0]->m_hWnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, DockGuideWnd::kPreviewAlpha);

    Button(false);
    EXPECT_FALSE(Drag().IsTracking());
    EXPECT_TRUE(Drag().GetGuideWindows().empty());
    EXPECT_NE(::GetCapture(), m_frame->m_hWnd);
    ExpectDockedLeftAsAtStart(start);
    EXPECT_EQ(m_frame->GetPaneCount(), 2);
}

TEST_F(DockDragTest, DropElsewhereFloatsAndADoubleClickDocksItBack)
{
    RECT start;
    ::GetWindowRect(Folder().m_hWnd, &start);
    StartDrag(FolderCaption(), Nowhere());
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());
    kit::FloatingFrame* floating = Folder().GetFloatingFrame();
    EXPECT_TRUE(::IsWindowVisible(floating->m_hWnd));
    EXPECT_TRUE(::GetWindowLongPtrW(floating->m_hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(::GetParent(Folder().m_hWnd), floating->m_hWnd);
    EXPECT_TRUE(Drag().GetGuideWindows().empty());
    // The view took the room the pane left.
    RECT view;
    ::GetWindowRect(::GetDlgItem(m_frame->m_hWnd, 0xE900), &view);
    EXPECT_LT(view.left, start.right);
    // The tree is still the tree: the path stays reachable.
    EXPECT_NE(m_frame->GetTreeCtrl(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(m_frame->GetTreeCtrl()->m_hWnd));

    // Dragging the floating pane by its title shows the guides again.
    POINT title = FloatingCaption(floating);
    StartDrag(title, {title.x + 60, title.y + 40});
    EXPECT_TRUE(Drag().IsDragging());
    EXPECT_EQ(Shown(DockGuideWnd::Kind::kMarker).size(), 4u);
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());

    // A double-click on its title docks it back where it was.
    title = FloatingCaption(Folder().GetFloatingFrame());
    MoveTo(title);
    Button(true);
    Button(false);
    Button(true);
    Button(false);
    ExpectDockedLeftAsAtStart(start);
    EXPECT_FALSE(Drag().IsTracking());
}

TEST_F(DockDragTest, EscapeAndALostCapturePutEverythingBack)
{
    RECT start;
    ::GetWindowRect(Folder().m_hWnd, &start);
    RECT view;
    ::GetWindowRect(::GetDlgItem(m_frame->m_hWnd, 0xE900), &view);

    StartDrag(FolderCaption(), Nowhere());
    ASSERT_TRUE(Folder().IsFloating()) << DragState();
    Key(VK_ESCAPE);
    EXPECT_FALSE(Drag().IsDragging());
    EXPECT_TRUE(Drag().GetGuideWindows().empty());
    ExpectDockedLeftAsAtStart(start);
    RECT after;
    ::GetWindowRect(::GetDlgItem(m_frame->m_hWnd, 0xE900), &after);
    EXPECT_TRUE(SameRect(after, view));
    // Moving on with the button held does nothing; letting it go ends the drag.
    MoveTo(LeftEdgeMarker());
    EXPECT_TRUE(Drag().GetGuideWindows().empty());
    Button(false);
    EXPECT_FALSE(Drag().IsTracking());
    EXPECT_NE(::GetCapture(), m_frame->m_hWnd);
    ExpectDockedLeftAsAtStart(start);

    StartDrag(FolderCaption(), LeftEdgeMarker());
    ASSERT_TRUE(Drag().IsDragging()) << DragState();
    ::ReleaseCapture();
    PumpPending();
    EXPECT_FALSE(Drag().IsTracking());
    EXPECT_TRUE(Drag().GetGuideWindows().empty());
    ExpectDockedLeftAsAtStart(start);
    Button(false);

    // A floating pane goes back to where it floated.
    StartDrag(FolderCaption(), Nowhere());
    ASSERT_TRUE(Folder().IsFloating()) << DragState();
    Button(false);
    RECT floatingAt;
    ::GetWindowRect(Folder().GetFloatingFrame()->m_hWnd, &floatingAt);
    POINT title = FloatingCaption(Folder().GetFloatingFrame());
    StartDrag(title, {title.x + 100, title.y + 80});
    Key(VK_ESCAPE);
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());
    RECT back;
    ::GetWindowRect(Folder().GetFloatingFrame()->m_hWnd, &back);
    EXPECT_TRUE(SameRect(back, floatingAt));
}

TEST_F(DockDragTest, AfterALookFromTheMenuADragShowsOnlyAnOutline)
{
    RECT start;
    ::GetWindowRect(Folder().m_hWnd, &start);
    Command(ID_VIEW_APPLOOK_WIN_2000);
    ASSERT_EQ(kit::DockingMode::Get(), 2u);

    StartDrag(FolderCaption(), Nowhere());
    ASSERT_TRUE(Drag().IsDragging());
    EXPECT_EQ(Drag().GetMode(), 2u);
    EXPECT_FALSE(Folder().IsFloating());  // the pane stays until the drop
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kMarker).empty());
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kCross).empty());
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kPreview).empty());
    auto outline = Shown(DockGuideWnd::Kind::kOutline);
    ASSERT_EQ(outline.size(), 1u);
    HWND frame = outline[0]->m_hWnd;
    auto outlineIs = [frame](const std::function<bool(const RECT&)>& wanted) {
        return [frame, wanted] {
            RECT r;
            ::GetWindowRect(frame, &r);
            return wanted(r);
        };
    };
    const POINT nowhere = Nowhere();
    EXPECT_TRUE(MoveUntil(nowhere, outlineIs([&](const RECT& r) { return ::PtInRect(&r, nowhere) != FALSE; })))
        << "the outline follows the pointer";

    // At the left edge of the client area the outline shows the docked place.
    kit::LayoutRect area = m_frame->GetDockAreaOnScreen();
    const POINT left = {area.left + 5, area.top + area.Height() / 2};
    EXPECT_TRUE(MoveUntil(left, outlineIs([&](const RECT& r) { return SameRect(r, start); })));
    // At the right edge, a side the folder list may not take: the outline floats there.
    const POINT right = {area.right - 5, area.top + area.Height() / 2};
    EXPECT_TRUE(MoveUntil(right, outlineIs([&](const RECT& r) { return !SameRect(r, start) && ::PtInRect(&r, right); })));
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());

    // Dragged back to the left edge, it docks there.
    POINT title = FloatingCaption(Folder().GetFloatingFrame());
    StartDrag(title, {area.left + 5, area.top + area.Height() / 2});
    EXPECT_TRUE(Shown(DockGuideWnd::Kind::kMarker).empty());
    Button(false);
    ExpectDockedLeftAsAtStart(start);
}

// A floating pane is kept inside the work area: let go near the screen's
// edge, after the work area shrinks, and after the display becomes smaller.
TEST_F(DockDragTest, AFloatingPaneStaysInsideTheWorkArea)
{
    RECT work;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    auto inside = [&](const RECT& area) {
        return PumpUntil(
            [&] {
                RECT r;
                ::GetWindowRect(Folder().GetFloatingFrame()->m_hWnd, &r);
                return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
            },
            3000);
    };
    StartDrag(FolderCaption(), {work.right - 6, work.top + 300});
    MoveTo({work.right - 2, work.top + 300});
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());
    EXPECT_TRUE(inside(work)) << "let go at the edge";

    HWND floating = Folder().GetFloatingFrame()->m_hWnd;
    RECT r;
    ::GetWindowRect(floating, &r);
    ::SetWindowPos(floating, nullptr, work.right - (r.right - r.left), work.bottom - (r.bottom - r.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT smaller = {work.left, work.top, work.right - 300, work.bottom - 200};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_SETWORKAREA, 0, &smaller, SPIF_SENDCHANGE));
    // Wine sets the work area but tells no window: send what Windows sends.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
    const bool keptInSmaller = inside(smaller);
    ::SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, SPIF_SENDCHANGE);
    EXPECT_TRUE(keptInSmaller) << "the work area shrank";

    ::GetWindowRect(floating, &r);
    ::SetWindowPos(floating, nullptr, work.right - (r.right - r.left), work.bottom - (r.bottom - r.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DEVMODEW mode = {};
    mode.dmSize = sizeof(mode);
    mode.dmPelsWidth = 800;
    mode.dmPelsHeight = 600;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    ASSERT_EQ(::ChangeDisplaySettingsW(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    RECT display = {0, 0, 800, 600};
    const bool keptOnDisplay = inside(display);
    ::ChangeDisplaySettingsW(nullptr, 0);
    PumpPending();
    EXPECT_TRUE(keptOnDisplay) << "the display became smaller";
    ::SendMessageW(floating, WM_CLOSE, 0, 0);  // docks it back
    EXPECT_TRUE(Folder().IsDocked());
}

TEST_F(DockDragTest, TheLogPaneCannotBeGrabbed)
{
    kit::DockingControlBar& log = m_frame->m_outputWnd;
    EXPECT_EQ(log.GetCaptionHeight(), 0);
    RECT r;
    ::GetWindowRect(log.m_hWnd, &r);
    for (int y = r.top; y < r.top + 24; y += 3) {
        POINT p = {r.left + 60, y};
        LRESULT hit = log.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
        EXPECT_EQ(hit, HTCLIENT) << y;
    }
    // A press and a long move from its top edge start nothing.
    MoveTo({r.left + 60, r.top + 2});
    Button(true);
    MoveTo({r.left + 200, r.top - 150});
    EXPECT_FALSE(Drag().IsTracking());
    Button(false);
    EXPECT_TRUE(log.IsDocked());
    EXPECT_EQ(log.GetDockSide(), DockSide::kBottom);
}

TEST_F(DockDragTest, SplittersKeepWorkingAfterADrop)
{
    StartDrag(FolderCaption(), Nowhere());
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());
    POINT title = FloatingCaption(Folder().GetFloatingFrame());
    StartDrag(title, LeftEdgeMarker());
    Button(false);
    ASSERT_TRUE(Folder().IsDocked());

    RECT before;
    ::GetWindowRect(Folder().m_hWnd, &before);
    POINT split = {before.right + 2, (before.top + before.bottom) / 2};
    MoveTo(split);
    Button(true);
    MoveTo({split.x + 30, split.y});
    MoveTo({split.x + 60, split.y});
    Button(false);
    RECT after;
    ::GetWindowRect(Folder().m_hWnd, &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 60);
    EXPECT_EQ(Folder().GetDockedSize(), after.right - after.left);
}

TEST_F(DockDragTest, EveryEmptyFilterBoxShowsItsPromptAfterADockBackAndASplitterDrag)
{
    ASSERT_EQ(BoxesWithoutPrompt(), "") << "at start";
    StartDrag(FolderCaption(), Nowhere());
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());
    // Out of the way of the filter row, which the floating pane would hide.
    POINT title = FloatingCaption(Folder().GetFloatingFrame());
    StartDrag(title, {title.x, title.y + 200});
    Button(false);
    ASSERT_TRUE(Folder().IsFloating());
    EXPECT_EQ(BoxesWithoutPrompt(), "") << "floating";

    // Docked back by a double-click: the pane shows above the grid, which
    // moves right.
    title = FloatingCaption(Folder().GetFloatingFrame());
    MoveTo(title);
    Button(true);
    Button(false);
    Button(true);
    Button(false);
    ASSERT_TRUE(Folder().IsDocked());
    EXPECT_EQ(BoxesWithoutPrompt(), "") << "docked back";

    // The splitter beside it moves the grid sideways, each way in one move:
    // widened, the pane paints over where the first box was.
    const HWND strip = ::GetParent(m_frame->m_pGridCtrl->GetFilterBox(0));
    for (int step : {100, -70}) {
        // As a click in a box and out again would: the row starts whole.
        ::RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ASSERT_EQ(BoxesWithoutPrompt(), "") << "before the splitter moved by " << step;
        RECT pane;
        ::GetWindowRect(Folder().m_hWnd, &pane);
        const POINT split = {pane.right + 2, (pane.top + pane.bottom) / 2};
        MoveTo(split);
        Button(true);
        MoveTo({split.x + step, split.y});
        Button(false);
        RECT after;
        ::GetWindowRect(Folder().m_hWnd, &after);
        ASSERT_EQ(after.right, pane.right + step);
        EXPECT_EQ(BoxesWithoutPrompt(), "") << "splitter moved by " << step;
    }
}

TEST_F(DockDragTest, HundredDragsLeaveNoWindowsOrGdiObjectsBehind)
{
    auto cycle = [&] {
        StartDrag(FolderCaption(), Nowhere());
        MoveTo(LeftEdgeMarker());
        Button(false);
    };
    // A few first: the system makes some objects once (the tool window's caption).
    for (int i = 0; i < 5; ++i) cycle();
    ASSERT_TRUE(Folder().IsDocked());
    const GuiLeakCheck leaks;
    Drag().ResetMoveStats();
    for (int i = 0; i < 100; ++i) cycle();
    EXPECT_TRUE(Folder().IsDocked());
    // A drag makes eight windows and their regions: a leak of any would show a
    // hundred times over. Wine makes a few objects of its own now and then
    // (seen: six, once), hence the small allowance.
    leaks.Expect(10, 2, "100 drags");
    const kit::PaneDrag::MoveStats& stats = Drag().GetMoveStats();
    ASSERT_GT(stats.moves, 0);
    std::printf("[ figures  ] pane drag, first move (guides shown, pane floated): %d, %.2f ms mean, %.2f ms longest\n",
                stats.firstMoves, stats.firstTotalMs / std::max(1, stats.firstMoves), stats.firstMaxMs);
    std::printf("[ figures  ] pane drag, later moves: %d, %.2f ms mean, %.2f ms longest, %d over 8 ms\n", stats.moves,
                stats.totalMs / stats.moves, stats.maxMs, stats.over8Ms);
}

HWND g_watched[3] = {};
int g_paints = 0;

LRESULT CALLBACK CountPaints(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_PAINT) {
        for (HWND watched : g_watched) {
            if (call->hwnd == watched) ++g_paints;
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// While the floating pane moves over the view, the windows it never covers
// (the log pane's list, the ribbon, the status bar) are not painted again.
TEST_F(DockDragTest, ADragRepaintsOnlyWhatItUncovers)
{
    RECT log;
    ::GetWindowRect(m_frame->m_outputWnd.m_hWnd, &log);
    const POINT grab = FolderCaption();
    StartDrag(grab, {grab.x + 250, grab.y + 30});
    ASSERT_TRUE(Drag().IsDragging());
    RECT floating;
    ::GetWindowRect(Folder().GetFloatingFrame()->m_hWnd, &floating);
    ASSERT_LT(floating.bottom, log.top) << "the path must keep the pane above the log";

    g_watched[0] = m_frame->m_pLogList->m_hWnd;
    g_watched[1] = ::GetDlgItem(m_frame->m_hWnd, IDW_RIBBON_BAR);
    g_watched[2] = m_frame->m_statusBar.m_hWnd;
    g_paints = 0;
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, CountPaints, nullptr, ::GetCurrentThreadId());
    for (int i = 1; i <= 20; ++i) MoveTo({grab.x + 250 + i * 15, grab.y + 30 + (i % 2)});
    ::UnhookWindowsHookEx(hook);
    EXPECT_EQ(g_paints, 0);
    Key(VK_ESCAPE);
    Button(false);
}

// A narrow window lays out no pane, bar or view with a size of zero or less:
// what has no room is hidden and comes back when the window widens.
TEST_F(DockDragTest, NarrowWindowLaysOutNothingOfZeroSize)
{
    for (int width : {900, 400, 250, 120, 60, 20, 500}) {
        ::SetWindowPos(m_frame->m_hWnd, nullptr, 0, 0, width, 500, SWP_NOMOVE | SWP_NOZORDER);
        PumpPending();
        for (HWND child = ::GetWindow(m_frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (!::IsWindowVisible(child)) continue;
            RECT r;
            ::GetWindowRect(child, &r);
            EXPECT_GT(r.right - r.left, 0) << width << " id " << ::GetDlgCtrlID(child);
            EXPECT_GT(r.bottom - r.top, 0) << width << " id " << ::GetDlgCtrlID(child);
        }
    }
    EXPECT_TRUE(Folder().IsWindowVisible());
    EXPECT_TRUE(m_frame->m_outputWnd.IsWindowVisible());
}

}  // namespace
