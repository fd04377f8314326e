// The real main window's bars, panes and splitters: where each lies, the
// status bar with its text pane and progress bar, the caption bar, the
// Status Bar command and the looks, driven with real messages under Wine.
#include "MainFrameFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "app/Messages.h"
#include "fw/StdIds.h"
#include "kit/docking/DockingMode.h"
#include "kit/controls/ProgressFill.h"
#include "kit/frame/VisualLook.h"
#include "kit/look/VisualManager.h"
#include "res/resource.h"
#include "results/QuillarnView.h"
#include "support/WindowPixels.h"

// RECT is a global type: its printer must be found there.
static std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    // Prints a RECT as {left,top,right,bottom}, so a failed EXPECT_RECT shows both the actual and
    // the expected rectangle in full.
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace kit {
// The same printer for the kit's LayoutRect. It is declared in namespace kit so that
// argument-dependent lookup finds it when an EXPECT_EQ on splitter rectangles fails.
static std::ostream& operator<<(std::ostream& os, const LayoutRect& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}
}  // namespace kit

namespace {

// Compares field by field because RECT has no operator==. EXPECT_RECT uses it, and so does the
// drag test that checks nothing moved.
bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The expected rectangle is taken as variadic arguments so that a braced list with commas, such as
// {0, 0, w, h}, reaches the initializer as one piece. The actual expression is evaluated once, and
// do/while(0) keeps the macro a single statement.
#define EXPECT_RECT(actual, ...)                                                       \
    do {                                                                               \
        RECT expected_ = __VA_ARGS__;                                                  \
        RECT actual_ = (actual);                                                       \
        EXPECT_TRUE(Same(actual_, expected_)) << actual_ << " expected " << expected_; \
    } while (0)

// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child)
{
    // Takes the screen rectangle and maps its two corners, reading the RECT as two POINTs, into
    // the parent's client coordinates. Results can then be compared directly with the frame's or a
    // pane's client rectangle.
    RECT r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Fixes the frame at 1000 by 700 and records the bands that the ribbon, caption bar and status bar
// take. The tests can then state every docked rectangle relative to those bands.
class MainWindowLayout : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_NE(m_frame, nullptr);
        // A fixed window size keeps the expected widths independent of the screen. PumpPending
        // lets the layout started by the resize finish before anything is measured.
        m_frame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
        PumpPending();
        m_frame->GetClientRect(&m_client);
        m_ribbonBottom = RectInParent(m_frame->m_ribbonBar).bottom;
        m_captionHeight = m_frame->m_captionBar.CalcHeight(0);
        m_statusHeight = m_frame->m_statusBar.CalcHeight(0);
        // m_top is the first row under the ribbon and caption bar, and m_bottom is the first row
        // of the status bar. Every docked pane lies between them.
        m_top = m_ribbonBottom + m_captionHeight;
        m_bottom = m_client.bottom - m_statusHeight;
    }

    HWND View() const { return m_frame->m_pView->m_hWnd; }

    // A left-button drag in the frame's client coordinates, as the mouse sends it.
    void Drag(POINT from, POINT to)
    {
        // The drag sends a button-down, a move to the midpoint, a move to the end and a button-up,
        // all synchronously. The drag is therefore complete when Drag returns. For example,
        // (202,300) to (262,340) passes through (232,320).
        m_frame->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        m_frame->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
        m_frame->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        m_frame->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }

    // The client rectangle after the fixed resize. Its right edge is the width w used by the
    // tests.
    RECT m_client = {};
    int m_ribbonBottom = 0;
    int m_captionHeight = 0;
    int m_statusHeight = 0;
    int m_top = 0;
    int m_bottom = 0;
};

// Worked layout: the folder list spans x 0 to 200, its splitter spans 200 to 200+s, and the view
// and log start at 200+s. The log is 100 high at the bottom, its splitter is s high above it, and
// the view ends above that splitter.
TEST_F(MainWindowLayout, BarsPanesSplittersAndViewTileTheClientArea)
{
    const int w = m_client.right;
    const int s = kit::FrameWnd::kSplitterSize;
    // Only lower bounds are checked, because the bar heights follow fonts and the look in use.
    EXPECT_GT(m_ribbonBottom, 40);
    EXPECT_GT(m_captionHeight, 12);
    EXPECT_GE(m_statusHeight, 23);  // holds the progress bar at y 3 to 20
    // The ribbon above everything, the caption bar under it, the status bar below.
    EXPECT_RECT(RectInParent(m_frame->m_ribbonBar), {0, 0, w, m_ribbonBottom});
    EXPECT_RECT(RectInParent(m_frame->m_captionBar), {0, m_ribbonBottom, w, m_top});
    EXPECT_RECT(RectInParent(m_frame->m_statusBar), {0, m_bottom, w, m_client.bottom});
    // The folder list, docked first, runs the whole height between them.
    EXPECT_RECT(RectInParent(m_frame->m_fileView), {0, m_top, 200, m_bottom});
    // The log, docked after it, fills the width beside it.
    EXPECT_RECT(RectInParent(m_frame->m_outputWnd), {200 + s, m_bottom - 100, w, m_bottom});
    EXPECT_RECT(RectInParent(View()), {200 + s, m_top, w, m_bottom - 100 - s});
    const kit::DockLayout::Result& layout = m_frame->GetLayout();
    // One vertical splitter sits at the folder list's right edge and one horizontal splitter sits
    // above the log. Nothing else is split.
    ASSERT_EQ(layout.splitters.size(), 2u);
    EXPECT_EQ(layout.splitters[0], (kit::LayoutRect{200, m_top, 200 + s, m_bottom}));
    EXPECT_EQ(layout.splitters[1], (kit::LayoutRect{200 + s, m_bottom - 100 - s, w, m_bottom - 100}));
}

TEST_F(MainWindowLayout, PanesDockOnTheSideOfTheirAlignmentWithTheirStyles)
{
    // The alignment and style masks are compared as raw values, so any change to a pane's flags
    // fails here.
    EXPECT_EQ(m_frame->GetEnabledAlignment(), 0xF000u);
    ASSERT_EQ(m_frame->GetPaneCount(), 2);
    EXPECT_EQ(m_frame->GetPane(0), &m_frame->m_fileView);
    EXPECT_EQ(m_frame->m_fileView.GetDockSide(), kit::DockSide::kLeft);
    EXPECT_EQ(m_frame->m_fileView.GetEnabledAlignment(), 0x1000u);
    EXPECT_EQ(m_frame->m_outputWnd.GetDockSide(), kit::DockSide::kBottom);
    EXPECT_EQ(m_frame->m_outputWnd.GetEnabledAlignment(), 0xF000u);
    EXPECT_EQ(m_frame->m_fileView.GetDlgCtrlID(), 311);
    EXPECT_EQ(m_frame->m_outputWnd.GetDlgCtrlID(), 324);
    // The kit's bits stay the kit's: no title bar of the system's on a pane.
    EXPECT_EQ(m_frame->m_fileView.GetPaneStyle(), 0x50C01400u);
    EXPECT_EQ(m_frame->m_outputWnd.GetPaneStyle(), 0x52008208u);
    // Neither pane carries WS_CAPTION: the strip the next test measures is drawn by the kit, not
    // by the system.
    EXPECT_EQ(m_frame->m_fileView.GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(m_frame->m_outputWnd.GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(m_frame->m_fileView.GetTabStyle(), 0x40u);
    EXPECT_EQ(m_frame->m_fileView.GetBarStyle(), 4u);
    EXPECT_EQ(m_frame->m_outputWnd.GetTabStyle(), 0x40u);
    EXPECT_EQ(m_frame->m_outputWnd.GetBarStyle(), 4u);
    EXPECT_EQ(m_frame->m_outputWnd.GetStyle() & WS_CLIPCHILDREN, static_cast<DWORD>(WS_CLIPCHILDREN));
    // The docking mode is read here through kit::DockingMode; the look test reads the same setting
    // through FrameWnd.
    EXPECT_EQ(kit::DockingMode::Get(), 0x81u);
}

TEST_F(MainWindowLayout, FolderListHasItsCaptionStripTheLogNone)
{
    CFileView& files = m_frame->m_fileView;
    COutputWnd& log = m_frame->m_outputWnd;
    EXPECT_EQ(files.GetWindowText(), L"Folder List");
    // The log's title is a single space rather than an empty string.
    EXPECT_EQ(log.GetWindowText(), L" ");
    ASSERT_TRUE(files.HasGripper());
    EXPECT_FALSE(log.HasGripper());
    // The strip is the pane's non-client top: the client area starts below it.
    RECT window;
    RECT client;
    files.GetWindowRect(&window);
    files.GetClientRect(&client);
    POINT origin = {0, 0};
    files.ClientToScreen(&origin);
    // origin.y minus window.top is the height of the non-client top. For example, a 20-pixel strip
    // on a 300-pixel window leaves a client bottom of 280.
    EXPECT_EQ(origin.y - window.top, files.GetCaptionHeight());
    EXPECT_EQ(client.bottom, window.bottom - window.top - files.GetCaptionHeight());
    EXPECT_GT(files.GetCaptionHeight(), 15);
    log.GetWindowRect(&window);
    log.GetClientRect(&client);
    // The log has no strip, so its client height equals its window height.
    EXPECT_EQ(client.bottom, window.bottom - window.top);
    EXPECT_EQ(log.GetCaptionHeight(), 0);
}

TEST_F(MainWindowLayout, NoCaptionButtonsAnywhereOnTheStrip)
{
    EXPECT_TRUE(m_frame->m_fileView.GetCaptionButtons().empty());
    EXPECT_TRUE(m_frame->m_outputWnd.GetCaptionButtons().empty());
    RECT window;
    m_frame->m_fileView.GetWindowRect(&window);
    // Samples every second column and every third row of the strip. Each point must answer
    // HTBORDER, and the assert stops at the first point that does not, printing its coordinates.
    for (int x = window.left; x < window.right; x += 2) {
        for (int y = window.top; y < window.top + m_frame->m_fileView.GetCaptionHeight(); y += 3) {
            LRESULT hit = m_frame->m_fileView.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y));
            ASSERT_EQ(hit, HTBORDER) << x << "," << y;
        }
    }
}

TEST_F(MainWindowLayout, ABarWithTheCloseStyleHasACloseButtonUntilRemoved)
{
    // A spare bar is created on the stack with the close and auto-hide flags and docked into the
    // real frame. It is removed again at the end, so the frame no longer holds it when the bar is
    // destroyed.
    kit::DockingControlBar bar;
    RECT r = {0, 0, 150, 150};
    ASSERT_TRUE(bar.Create(L"Spare", m_frame, r, true, 400, WS_CHILD | WS_VISIBLE | 0x4000, 0x40,
                           kit::kBarCanClose | kit::kBarCanAutoHide));
    bar.EnableDocking(0xF000);
    m_frame->DockPane(&bar);
    // With the left and bottom sides already taken, the bar lands on the right.
    EXPECT_EQ(bar.GetDockSide(), kit::DockSide::kRight);
    // One caption button for each of the two flags.
    ASSERT_EQ(bar.GetCaptionButtons().size(), 2u);
    RECT window;
    bar.GetWindowRect(&window);
    // Scans the middle row of the bar's strip. More than five HTCLOSE hits shows the close button
    // has real width.
    int y = window.top + bar.GetCaptionHeight() / 2;
    int closeHits = 0;
    for (int x = window.left; x < window.right; ++x) {
        if (bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) ++closeHits;
    }
    EXPECT_GT(closeHits, 5);
    // The close button hides the pane; the view takes its room back.
    RECT viewBefore = RectInParent(View());
    // A non-client press on HTCLOSE hides the pane immediately, and the view's right edge grows
    // into the freed room.
    bar.SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, 0);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_GT(RectInParent(View()).right, viewBefore.right);
    // The bar is shown again so that the hit-test scan after removal runs on a visible bar.
    bar.ShowWindow(SW_SHOW);
    bar.RemoveCaptionButtons();
    EXPECT_TRUE(bar.GetCaptionButtons().empty());
    for (int x = window.left; x < window.right; ++x) {
        ASSERT_NE(bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)), HTCLOSE);
    }
    // Removed before the stack object goes out of scope.
    m_frame->RemovePane(&bar);
}

TEST_F(MainWindowLayout, DraggingTheSplittersResizesThePanes)
{
    const int s = kit::FrameWnd::kSplitterSize;
    // The folder list's splitter: 60 to the right.
    Drag({200 + 2, 300}, {260 + 2, 340});
    EXPECT_EQ(RectInParent(m_frame->m_fileView).right, 260);
    EXPECT_EQ(RectInParent(View()).left, 260 + s);
    EXPECT_EQ(RectInParent(m_frame->m_outputWnd).left, 260 + s);
    // The log's splitter: 40 up.
    int splitterY = m_bottom - 100 - 2;
    Drag({500, splitterY}, {450, splitterY - 40});
    RECT log = RectInParent(m_frame->m_outputWnd);
    EXPECT_EQ(log.bottom - log.top, 140);
    EXPECT_EQ(RectInParent(View()).bottom, m_bottom - 140 - s);
    // Far beyond the edges: the pane stops at its minimum, the view keeps its own.
    Drag({260 + 2, 300}, {-500, 300});
    EXPECT_EQ(RectInParent(m_frame->m_fileView).right, 24);
    // The press starts 2 pixels inside the splitter now at x 24. A drag far to the right stops
    // where the view reaches kit::FrameWnd::kMinViewWidth.
    Drag({24 + 2, 300}, {5000, 300});
    EXPECT_EQ(RectInParent(View()).right - RectInParent(View()).left, kit::FrameWnd::kMinViewWidth);
    // A press beside the splitters moves nothing.
    RECT before = RectInParent(m_frame->m_fileView);
    // The press at x 600 lands inside the view, away from both splitters.
    Drag({600, 300}, {700, 300});
    EXPECT_TRUE(Same(RectInParent(m_frame->m_fileView), before));
}

TEST_F(MainWindowLayout, ResizingTheFrameKeepsPaneSizesAndMovesTheBars)
{
    // Shrinks the frame to 800 by 500 without moving it. The status bar follows the new bottom,
    // the folder list keeps its width of 200, and the log keeps its height of 100 while stretching
    // to the new right edge.
    m_frame->SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER | SWP_NOMOVE);
    PumpPending();
    RECT client;
    m_frame->GetClientRect(&client);
    EXPECT_RECT(RectInParent(m_frame->m_statusBar), {0, client.bottom - m_statusHeight, client.right, client.bottom});
    EXPECT_EQ(RectInParent(m_frame->m_fileView).right, 200);
    RECT log = RectInParent(m_frame->m_outputWnd);
    EXPECT_EQ(log.bottom - log.top, 100);
    EXPECT_EQ(log.right, client.right);
}

TEST_F(MainWindowLayout, StatusBarShowsItsTextPaneAtTheLeft)
{
    kit::RibbonStatusBar& bar = m_frame->m_statusBar;
    // The status bar has exactly one element: the static text pane at index 0 with id 120, also
    // found by FindByID.
    ASSERT_EQ(bar.GetCount(), 1);
    kit::RibbonStatusBarPane* pane = bar.GetElement(0);
    EXPECT_EQ(pane->GetID(), 120u);
    EXPECT_EQ(pane->GetText(), L"Nestorel");
    EXPECT_EQ(pane->GetLabel(), L"Nestorel");
    EXPECT_TRUE(pane->IsStatic());
    EXPECT_TRUE(pane->IsVisible());
    EXPECT_EQ(pane->GetRect().left, 0);
    EXPECT_GT(pane->GetRect().right, 40);
    // A right edge below 270 keeps the text pane to the left of the progress bar, which starts at
    // x 270.
    EXPECT_LT(pane->GetRect().right, 270);  // clear of the progress bar
    EXPECT_EQ(bar.FindByID(120), pane);
    EXPECT_EQ(bar.GetDlgCtrlID(), 0xE801);
    EXPECT_EQ(bar.GetStyle() & 0xFFFF0000u, 0x50000000u);
}

TEST_F(MainWindowLayout, ProgressBarSitsAt270And3ToWidthLess250And20)
{
    kit::ProgressCtrl& progress = m_frame->m_statusBar.m_progress;
    struct {
        int frameWidth;
    } const cases[] = {{1000}, {1400}, {700}, {500}};
    for (const auto& c : cases) {
        m_frame->SetWindowPos(nullptr, 0, 0, c.frameWidth, 600, SWP_NOZORDER | SWP_NOMOVE);
        PumpPending();
        RECT client;
        m_frame->m_statusBar.GetClientRect(&client);
        RECT r = RectInParent(progress);
        EXPECT_EQ(r.left, 270) << c.frameWidth;
        EXPECT_EQ(r.top, 3) << c.frameWidth;
        EXPECT_EQ(r.bottom, 20) << c.frameWidth;
        // At 520 pixels or less the bar has no width left and shows nothing.
        EXPECT_EQ(r.right, std::max(270, static_cast<int>(client.right) - 250)) << c.frameWidth;
    }
    // The progress bar is a child of the status bar, so RectInParent above measured it in
    // status-bar coordinates.
    EXPECT_EQ(::GetParent(progress), m_frame->m_statusBar.m_hWnd);
    EXPECT_EQ(progress.GetDlgCtrlID(), 337);
    EXPECT_TRUE(progress.IsGlass());
}

TEST_F(MainWindowLayout, ProgressRangeTakesBothBoundsWholeAndPositionsClamp)
{
    // Range and position through the main window's messages, as the scan
    // sends them; read back from the real progress control.
    struct {
        int low, high, sent, expected;
    } const cases[] = {
        {0, 1000, 250, 250},
        {0, 1000, 1500, 1000},
        {0, 65535, 60000, 60000},    // above 32767
        {0, 70000, 69999, 69999},    // past 16 bits: a scan of 70,000 rows
        {0, 100000, 65536, 65536},
        {0, 100000, 150000, 100000},
        {100, 200, 50, 100},
    };
    const HWND bar = m_frame->m_statusBar.m_progress.GetSafeHwnd();
    for (const auto& c : cases) {
        // The range message carries low in wParam and high in lParam, both whole, so bounds past
        // 65535 such as 70000 arrive intact. PBM_GETRANGE with TRUE fills a PBRANGE with 32-bit
        // bounds.
        m_frame->SendMessage(UWM_PROGRESS_RANGE, static_cast<WPARAM>(c.low), c.high);
        PBRANGE range = {-1, -1};
        ::SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
        EXPECT_EQ(range.iLow, c.low);
        EXPECT_EQ(range.iHigh, c.high);
        // With FALSE, PBM_GETRANGE returns the high bound as its result.
        EXPECT_EQ(::SendMessageW(bar, PBM_GETRANGE, FALSE, 0), c.high);
        EXPECT_EQ(::SendMessageW(bar, PBM_GETPOS, 0, 0), c.low) << "a new range starts empty";
        // The position travels in wParam and is clamped into the range. For example, 1500 in
        // 0..1000 reads back as 1000, and 50 in 100..200 reads back as 100.
        m_frame->SendMessage(UWM_PROGRESS_POS, static_cast<WPARAM>(c.sent), 0);
        EXPECT_EQ(::SendMessageW(bar, PBM_GETPOS, 0, 0), c.expected) << c.low << ".." << c.high << " sent " << c.sent;
    }
}

TEST_F(MainWindowLayout, TheBarFillsByItsShareOfARangePastSixteenBits)
{
    kit::ProgressCtrl& progress = m_frame->m_statusBar.m_progress;
    m_frame->SetWindowPos(nullptr, 0, 0, 1000, 600, SWP_NOZORDER | SWP_NOMOVE);
    progress.ShowWindow(SW_SHOW);
    PumpPending();
    RECT client;
    progress.GetClientRect(&client);
    // Subtracting 2 leaves the width inside the frame, which is the most that can be filled.
    const int inner = client.right - 2;  // inside its one-pixel frame
    ASSERT_GT(inner, 100);
    // Any pixel on the middle row that differs from the window-face colour counts as filled.
    const COLORREF track = kit::VisualManager::Instance().GetColour(kit::Colour::kWindowFace);
    // Filled pixels along the middle row, as the screen shows them.
    auto filled = [&] {
        const Pixels shown = ScreenPixels(progress.GetSafeHwnd());
        int count = 0;
        for (int x = 1; x <= inner; ++x) {
            if (shown.At(x, shown.height / 2) != track) ++count;
        }
        return count;
    };
    struct {
        int rows, position;
    } const cases[] = {{70000, 17500}, {100000, 75000}, {70000, 70000}};
    for (const auto& c : cases) {
        m_frame->SendMessage(UWM_PROGRESS_RANGE, 0, c.rows);
        m_frame->SendMessage(UWM_PROGRESS_POS, static_cast<WPARAM>(c.position), 0);
        // kit::ProgressFillWidth gives the expected count. The cases are a quarter of the range
        // (17500 of 70000), three quarters (75000 of 100000) and the whole (70000 of 70000).
        const int expected = kit::ProgressFillWidth(0, c.rows, c.position, inner);
        // Painting is not immediate, so the fill is polled for up to three seconds. The failure
        // message reads the fill once more.
        EXPECT_TRUE(PumpUntil([&] { return filled() == expected; }, 3000))
            << c.position << " of " << c.rows << ": " << filled() << " pixels filled, not " << expected;
    }
    // Hidden again so later tests start with the bar as start-up left it.
    progress.ShowWindow(SW_HIDE);
}

TEST_F(MainWindowLayout, CaptionBarTakesItsHeightFromItsBoldFontAndShowsTextLeft)
{
    kit::CaptionBar& bar = m_frame->m_captionBar;
    EXPECT_EQ(bar.GetDlgCtrlID(), 221);
    EXPECT_EQ(bar.GetStyle() & 0xFFFF0000u, 0x54000000u);
    EXPECT_TRUE(bar.IsFlatBorder());
    EXPECT_EQ(bar.GetText(), L"Nestorel");
    EXPECT_EQ(bar.GetTextAlign(), kit::BarTextAlign::kLeft);
    HFONT bold = kit::VisualManager::Instance().GetFont(kit::Font::kBold);
    EXPECT_EQ(bar.GetFont(), bold);
    LOGFONTW lf = {};
    ::GetObjectW(bold, sizeof lf, &lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);

    // A taller font makes a taller bar, and the frame follows.
    LOGFONTW big = lf;
    // Doubling lfHeight doubles the font's size whichever sign it has.
    big.lfHeight = lf.lfHeight * 2;
    HFONT bigFont = ::CreateFontIndirectW(&big);
    // SetFont is called with redraw. CalcHeight must then exceed the stored height by more than 4,
    // and the frame's relayout must give the bar exactly that height and start the folder list at
    // its bottom.
    bar.SetFont(bigFont, TRUE);
    int taller = bar.CalcHeight(0);
    EXPECT_GT(taller, m_captionHeight + 4);
    RECT r = RectInParent(bar);
    EXPECT_EQ(r.bottom - r.top, taller);
    EXPECT_EQ(RectInParent(m_frame->m_fileView).top, r.bottom);
    // The bold font goes back on the bar before bigFont is deleted, so the bar never holds a
    // deleted font.
    bar.SetFont(bold, TRUE);
    ::DeleteObject(bigFont);

    m_frame->m_strCaptionText = L"C:\\mail\\Outlook.NK2 [12]";
    // The message carries no arguments. The bar's text comes from the string stored just before it
    // in m_strCaptionText.
    m_frame->SendMessage(UWM_CAPTION_TEXT, 0, 0);
    EXPECT_EQ(bar.GetText(), L"C:\\mail\\Outlook.NK2 [12]");
    EXPECT_EQ(bar.GetTextAlign(), kit::BarTextAlign::kLeft);
}

TEST_F(MainWindowLayout, HiddenCaptionBarGivesItsRoomBackAndTheCommandShowsIt)
{
    // The caption bar is hidden directly, so the folder list moves up to the ribbon's bottom. The
    // command then shows the bar again and the list returns to m_top.
    m_frame->ShowPane(&m_frame->m_captionBar, false, false, false);
    EXPECT_EQ(RectInParent(m_frame->m_fileView).top, m_ribbonBottom);
    Command(ID_VIEW_CAPTIONBAR);
    EXPECT_TRUE(m_frame->m_captionBar.IsWindowVisible());
    EXPECT_EQ(RectInParent(m_frame->m_fileView).top, m_top);
}

TEST_F(MainWindowLayout, StatusBarCommandTogglesTheBarAndItsCheck)
{
    fw::CmdUI ui(ID_VIEW_STATUS_BAR);
    // DoUpdate asks the frame's update handler for the command's state: enabled, and checked while
    // the bar is visible.
    ui.DoUpdate(m_frame, true);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 1);
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(m_frame->m_statusBar.IsWindowVisible());
    // With the status bar hidden, the folder list reaches the client bottom. The second toggle
    // restores both the bar and m_bottom.
    EXPECT_EQ(RectInParent(m_frame->m_fileView).bottom, m_client.bottom);
    fw::CmdUI hidden(ID_VIEW_STATUS_BAR);
    hidden.DoUpdate(m_frame, true);
    EXPECT_EQ(hidden.m_nCheck, 0);
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(m_frame->m_statusBar.IsWindowVisible());
    EXPECT_EQ(RectInParent(m_frame->m_fileView).bottom, m_bottom);
}

TEST_F(MainWindowLayout, EveryLookLooksTheSameAndResetsSmartDocking)
{
    EXPECT_EQ(kit::FrameWnd::GetDockingMode(), 0x81u);
    // Pumps pending messages, then forces a synchronous repaint of the client area, the children
    // and the non-client frame. It copies the client area from the window DC into a 32-bit DIB and
    // calls GdiFlush so the bits are complete. The GDI objects are freed in reverse order of
    // creation.
    auto capture = [this]() {
        PumpPending();
        m_frame->RedrawWindow(nullptr, nullptr,
                              RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        RECT r;
        m_frame->GetClientRect(&r);
        HDC screen = ::GetDC(*m_frame);
        HDC mem = ::CreateCompatibleDC(screen);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = r.right;
        // A negative height makes the DIB top-down, so pixel (x,y) sits at index y*width+x.
        bi.bmiHeader.biHeight = -r.bottom;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP dib = ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = ::SelectObject(mem, dib);
        ::BitBlt(mem, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
        ::GdiFlush();
        std::vector<unsigned> pixels(static_cast<unsigned*>(bits), static_cast<unsigned*>(bits) + r.right * r.bottom);
        ::SelectObject(mem, old);
        ::DeleteObject(dib);
        ::DeleteDC(mem);
        ::ReleaseDC(*m_frame, screen);
        return pixels;
    };
    // The stored look (215) as start-up applied it.
    std::vector<unsigned> before = capture();
    // Commands 210 to 218 each apply a look. After each one the stored look must equal the
    // command, smart docking must be back to standard, and the client area must match the start-up
    // pixels exactly.
    for (UINT look = 210; look <= 218; ++look) {
        Command(look);
        EXPECT_EQ(kit::GetVisualLook(), look);
        EXPECT_EQ(kit::FrameWnd::GetDockingMode(), kit::kDockStandard);
        EXPECT_TRUE(capture() == before) << "look " << look;
    }
    // A look outside the range is taken as it is, and looks the same too.
    kit::ApplyVisualLook(9999);
    EXPECT_TRUE(capture() == before);
}

}  // namespace
