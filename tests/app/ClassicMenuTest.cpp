// The classic menu on the real main window: the strip beside the ribbon's
// tabs in both window states, its pop-ups opened by mouse and keyboard with
// their marks, moving between them, and a narrow window that keeps every
// part in view.

#include "MainFrameFixture.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "app/RunState.h"
#include "fw/StdIds.h"
#include "kit/frame/FrameWnd.h"
#include "kit/ribbon/MenuStripLayout.h"
#include "kit/look/VisualManager.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"

namespace {

using Kind = kit::RibbonLayout::HitKind;
using kit::MenuStripLayout;

constexpr int kFile = 0;
constexpr int kEdit = 1;
constexpr int kView = 2;
constexpr int kHelp = 3;

// The menu pop-ups of this process that are showing, outermost first.
std::vector<HWND> OpenPopups()
{
    // Each match is inserted at the front, which reverses the order in which the windows are
    // found, so back() is the first one found and is the one the other helpers treat as innermost;
    // "#32768" is the system's class for menu pop-ups.
    std::vector<HWND> popups;
    for (HWND hwnd = ::FindWindowExW(nullptr, nullptr, L"#32768", nullptr); hwnd;
         hwnd = ::FindWindowExW(nullptr, hwnd, L"#32768", nullptr)) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(hwnd, &pid);
        // Pop-ups of other processes and hidden menu windows are skipped, so only pop-ups this
        // process is showing are counted.
        if (pid == ::GetCurrentProcessId() && ::IsWindowVisible(hwnd)) popups.insert(popups.begin(), hwnd);
    }
    return popups;
}

HMENU MenuOf(HWND popup)
{
    // MN_GETHMENU asks the pop-up window for the menu it shows; a window that has not yet been
    // given its menu answers null.
    return reinterpret_cast<HMENU>(::SendMessageW(popup, MN_GETHMENU, 0, 0));
}

// Waits for count pop-ups and gives the innermost's menu; a pop-up that does
// not open fails the test (a null menu would read as unmarked). The menu
// loop sends its command-update before it shows a pop-up.
HMENU WaitForPopups(std::size_t count)
{
    // The subtraction is unsigned, so the elapsed time stays right even when the tick count wraps
    // around.
    const DWORD start = ::GetTickCount();
    for (;;) {
        const std::vector<HWND> popups = OpenPopups();
        // The count must match exactly. When a cascade is opening, for example, WaitForPopups(3)
        // keeps polling while only two pop-ups show, so later keys reach the third.
        if (popups.size() == count)
            if (HMENU menu = MenuOf(popups.back())) return menu;
        // ADD_FAILURE is used rather than ASSERT because ASSERT_* only works in functions that
        // return void, and this one returns a menu.
        if (::GetTickCount() - start > 3000) {
            ADD_FAILURE() << count << " pop-up(s) did not open; " << popups.size() << " showing";
            return nullptr;
        }
        ::Sleep(10);
    }
}

// The key is posted, not sent, to the innermost pop-up, so that the window thread's modal menu
// loop picks it up from its queue. The 60 ms sleep lets the loop act before the next key or read.
// With no pop-up open, only the sleep happens.
void Key(UINT key)
{
    const std::vector<HWND> popups = OpenPopups();
    if (!popups.empty()) ::PostMessageW(popups.back(), WM_KEYDOWN, key, 0);
    ::Sleep(60);
}

// The item is found by command id (FALSE), and its state and type are ORed so that one value can
// show both MFS_CHECKED and MFT_RADIOCHECK. If the id is missing, the call fails and the zeroed
// fields give 0.
UINT StateOf(HMENU menu, UINT id)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_FTYPE;
    ::GetMenuItemInfoW(menu, id, FALSE, &info);
    return info.fState | info.fType;
}

// The item is found by position (TRUE), for checks such as whether the first item is highlighted,
// whatever its id.
UINT StateAt(HMENU menu, int position)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    ::GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return info.fState;
}

class ClassicMenuTest : public MainFrameTest {
protected:
    kit::RibbonBar& Ribbon() { return m_frame->m_ribbonBar; }
    // This is the window's own attached menu; the strip's pop-ups are compared with its submenus.
    HMENU Menu() { return ::GetMenu(m_frame->GetSafeHwnd()); }
    const MenuStripLayout& Strip() { return Ribbon().GetMenuStrip().GetLayout(); }

    // Pumping after the show lets the resize and the layout settle before anything measures them.
    void SetState(int show)
    {
        m_frame->ShowWindow(show);
        PumpPending();
    }

    // Runs open (which returns when the menu closes) while drive works the
    // pop-ups from another thread, as a user would.
    void WhileOpen(const std::function<void()>& open, const std::function<void()>& drive)
    {
        // The user thread starts before open, because open blocks this thread in the menu loop.
        // drive must close every pop-up, or open never returns and the join never ends.
        std::thread user(drive);
        open();
        user.join();
        // Pumping here runs whatever the closing menu or the chosen command posted before the
        // caller checks.
        PumpPending();
    }

    void ClickItem(int item)
    {
        // The hit uses -1 for the category and item for the index; the click lands at the centre,
        // for example (230,15) for a rect of 200..260 by 5..25.
        const RECT r = Ribbon().GetItemRect({Kind::kMenuItem, -1, item});
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ::SendMessageW(Ribbon().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(Ribbon().GetSafeHwnd(), WM_LBUTTONUP, 0, at);
    }
};

TEST_F(ClassicMenuTest, TheStripShowsMenu128BesideTheTabsInBothWindowStates)
{
    HWND frame = m_frame->GetSafeHwnd();
    ASSERT_NE(Menu(), nullptr) << "the menu stays attached to the window";
    ASSERT_EQ(::GetMenuItemCount(Menu()), 4);
    // The same checks run in both window states, since the strip's place differs with and without
    // a maximised frame.
    for (int show : {SW_MAXIMIZE, SW_RESTORE}) {
        SetState(show);
        EXPECT_EQ(::IsZoomed(frame) != FALSE, show == SW_MAXIMIZE);
        // No room for the system's menu bar: the ribbon starts at the top
        // of the client area, right under the frame's border.
        RECT border = {0, 0, 0, 0};
        ::AdjustWindowRectEx(&border, m_frame->GetStyle(), FALSE, m_frame->GetExStyle());
        RECT window;
        ::GetWindowRect(frame, &window);
        POINT origin = {0, 0};
        ::ClientToScreen(frame, &origin);
        // AdjustWindowRectEx gets bMenu FALSE, so the expected offset counts no menu-bar row,
        // although GetMenu is non-null. A system menu bar drawn above the client area would make
        // the measured offset larger.
        EXPECT_EQ(origin.y - window.top, -border.top) << show;

        ASSERT_EQ(Strip().GetCount(), 4);
        EXPECT_FALSE(Strip().IsFolded()) << show;
        const auto& layout = Ribbon().GetLayout();
        RECT client;
        Ribbon().GetClientRect(&client);
        // Each item must start at or after the previous item's right edge, beginning at the last
        // tab. This checks their order and that none overlap.
        int left = layout.GetTabs().back().right;
        for (int i = 0; i < 4; ++i) {
            const kit::LayoutRect item = Strip().GetItem(i);
            EXPECT_GE(item.left, left) << "right of the tabs, in order: " << i;
            EXPECT_GE(item.top, layout.GetTabRow().top) << "in the tab row, below the caption: " << i;
            EXPECT_LE(item.bottom, layout.GetTabRow().bottom) << i;
            EXPECT_LE(item.right, client.right) << i;
            left = item.right;
            const POINT centre = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
            // The centre must hit back to the same index, which ties the drawn layout to hit
            // testing.
            EXPECT_EQ(Ribbon().HitTest(centre), (kit::RibbonLayout::Hit{Kind::kMenuItem, -1, i}));
        }
    }
}

TEST_F(ClassicMenuTest, AClickOpensAPopUpWithItsMarksAndRunsTheChosenItem)
{
    for (int show : {SW_MAXIMIZE, SW_RESTORE}) {
        SetState(show);
        // The status bar must start visible, because the item below hides it and its mark must
        // first read checked.
        ASSERT_TRUE(m_frame->m_statusBar.IsWindowVisible());
        std::atomic<UINT> statusMark{0};
        std::atomic<UINT> undoState{0};
        std::atomic<bool> viewOpen{false};
        WhileOpen([&] { ClickItem(kView); },
                  [&] {
                      HMENU view = WaitForPopups(1);
                      // The pop-up must be the window's own View submenu, and the ribbon must
                      // report View as open while it shows.
                      viewOpen = view == ::GetSubMenu(Menu(), kView) && Ribbon().GetOpenMenu() == kView;
                      statusMark = StateOf(view, ID_VIEW_STATUS_BAR);
                      Key(VK_DOWN);  // Status Bar
                      Key(VK_RETURN);
                  });
        EXPECT_TRUE(viewOpen) << show;
        EXPECT_TRUE(statusMark & MFS_CHECKED) << "the status bar is showing: " << show;
        EXPECT_EQ(Ribbon().GetOpenMenu(), MenuStripLayout::kNone);
        EXPECT_FALSE(m_frame->m_statusBar.IsWindowVisible()) << "the chosen item ran: " << show;

        // The mark follows; the edit items have nothing behind them.
        WhileOpen([&] { ClickItem(kView); },
                  [&] {
                      statusMark = StateOf(WaitForPopups(1), ID_VIEW_STATUS_BAR);
                      Key(VK_RIGHT);  // to Help
                      Key(VK_LEFT);   // back to View
                      Key(VK_LEFT);   // Edit
                      // Exactly one pop-up means the arrows have moved the menu over to Edit,
                      // rather than a cascade being open.
                      undoState = StateOf(WaitForPopups(1), ID_EDIT_UNDO);
                      Key(VK_ESCAPE);
                  });
        EXPECT_FALSE(statusMark & MFS_CHECKED) << show;
        EXPECT_TRUE(undoState & MFS_DISABLED) << show;
        // Toggling the bar back makes the next window state start from a visible status bar, as
        // the check above requires.
        Command(ID_VIEW_STATUS_BAR);
        PumpPending();
    }
}

TEST_F(ClassicMenuTest, TheLooksCarryARadioMarkAndALookChosenFromTheStripTakesEffect)
{
    SetState(SW_MAXIMIZE);
    // This look value is also the id whose menu item is expected to carry the radio mark; choosing
    // item 216 must change the value to 216.
    ASSERT_EQ(CRunState::Current().m_nApplicationLook, 215u);
    std::atomic<UINT> blue{0};
    std::atomic<UINT> black{0};
    WhileOpen([&] { ClickItem(kView); },
              [&] {
                  WaitForPopups(1);
                  Key(VK_UP);     // Application Look, the last item
                  Key(VK_RIGHT);  // opens it
                  // Key posts to the innermost pop-up, so each cascade is awaited before the next
                  // key is sent to it.
                  WaitForPopups(2);
                  Key(VK_UP);     // Office 2007, its last item
                  Key(VK_RIGHT);
                  HMENU office = WaitForPopups(3);
                  blue = StateOf(office, 215);
                  black = StateOf(office, 216);
                  Key(VK_DOWN);  // Black Style
                  Key(VK_RETURN);
              });
    // Both the radio type and the checked state are required; StateOf's combined value lets one
    // mask test both.
    EXPECT_EQ(blue & (MFT_RADIOCHECK | MFS_CHECKED), UINT(MFT_RADIOCHECK | MFS_CHECKED));
    EXPECT_FALSE(black & MFS_CHECKED);
    EXPECT_EQ(CRunState::Current().m_nApplicationLook, 216u);
}

TEST_F(ClassicMenuTest, AltGoesToTheMenuAndTheArrowsEnterAndEscapeWorkIt)
{
    for (int show : {SW_MAXIMIZE, SW_RESTORE}) {
        SetState(show);
        HWND ribbon = Ribbon().GetSafeHwnd();
        ::SendMessageW(m_frame->GetSafeHwnd(), WM_SYSCOMMAND, SC_KEYMENU, 0);  // Alt pressed and released
        ASSERT_TRUE(Ribbon().IsKeyTipMode());
        // Entering the menu by keyboard puts the focus on the strip's first item.
        EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kMenuItem, -1, kFile}));
        EXPECT_EQ(Ribbon().GetApplicationButton()->GetKeyTip(), L"f") << "the application button keeps its key tip";

        ::SendMessageW(ribbon, WM_KEYDOWN, VK_RIGHT, 0);
        // With no pop-up open, Right moves the strip's focus from File to Edit.
        EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kMenuItem, -1, kEdit}));
        std::atomic<bool> firstSelected{false};
        std::atomic<bool> movedToView{false};
        // Return on the focused item opens its pop-up, and the send returns only once the menu
        // closes.
        WhileOpen([&] { ::SendMessageW(ribbon, WM_KEYDOWN, VK_RETURN, 0); },
                  [&] {
                      HMENU edit = WaitForPopups(1);
                      // A menu opened by the keyboard highlights its first item at once, unlike a
                      // click.
                      firstSelected = edit == ::GetSubMenu(Menu(), kEdit) && (StateAt(edit, 0) & MFS_HILITE);
                      Key(VK_RIGHT);
                      // Right inside a pop-up moves to the next top-level menu, and the ribbon
                      // must follow, reporting View as open.
                      movedToView = WaitForPopups(1) == ::GetSubMenu(Menu(), kView) && Ribbon().GetOpenMenu() == kView;
                      Key(VK_ESCAPE);
                  });
        EXPECT_TRUE(firstSelected) << "opened by the keyboard, its first item is selected: " << show;
        EXPECT_TRUE(movedToView) << show;
        // Escape closes the pop-up and leaves the keyboard on its item.
        EXPECT_TRUE(Ribbon().IsKeyTipMode()) << show;
        EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kMenuItem, -1, kView}));
        EXPECT_TRUE(OpenPopups().empty());

        // Down opens it too; Enter runs the selected item.
        WhileOpen([&] { ::SendMessageW(ribbon, WM_KEYDOWN, VK_DOWN, 0); },
                  [&] {
                      // Down on the focused item opens it like Return, with its first item
                      // selected, so Return runs that item.
                      WaitForPopups(1);
                      Key(VK_RETURN);  // Status Bar
                  });
        // Running an item leaves key-tip mode entirely, unlike Escape.
        EXPECT_FALSE(Ribbon().IsKeyTipMode());
        EXPECT_FALSE(m_frame->m_statusBar.IsWindowVisible()) << show;
        Command(ID_VIEW_STATUS_BAR);

        // A second Escape leaves the menu.
        ::SendMessageW(m_frame->GetSafeHwnd(), WM_SYSCOMMAND, SC_KEYMENU, 0);
        ::SendMessageW(ribbon, WM_KEYDOWN, VK_ESCAPE, 0);
        // With no pop-up open, Escape ends the mode that SC_KEYMENU began.
        EXPECT_FALSE(Ribbon().IsKeyTipMode());
        PumpPending();
    }
}

// Real keys through the system's queue, as typing makes them.
void RealKey(WORD vk, bool up)
{
    // SendInput goes through the system input queue to the foreground window, so the tests that
    // use it first make the frame the foreground window.
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof(input));
}

void RealPress(WORD vk)
{
    RealKey(vk, false);
    RealKey(vk, true);
}

TEST_F(ClassicMenuTest, KeyTipsGoWhenAMenuOpensAndStayAwayAfterItCloses)
{
    SetState(SW_RESTORE);
    ::SetForegroundWindow(m_frame->GetSafeHwnd());
    // Without this check, real key input could go to another window.
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == m_frame->GetSafeHwnd(); }, 3000));
    const HWND grid = m_frame->m_pGridCtrl->GetSafeHwnd();
    const HWND ribbon = Ribbon().GetSafeHwnd();
    // Pixels of the key tips' border colour where the application button's
    // "F" stands, read from the screen (also from another thread).
    RECT app = Ribbon().GetItemRect({Kind::kAppButton});
    // The area spans one text height above and below the application button's bottom edge. With
    // bottom 40 and reach 15, for example, rows 25 to 54 are read.
    const int reach = kit::VisualManager::Instance().GetTextHeight(kit::Font::kRegular);
    const RECT tipArea = {app.left, app.bottom - reach, app.right, app.bottom + reach};
    const COLORREF border = kit::VisualManager::Instance().GetColour(kit::Colour::kKeyTipBorder);
    // The lambda captures by value and takes its own DC, so the user thread can call it while this
    // thread is in the menu loop.
    auto tipInk = [=] {
        HDC dc = ::GetDC(ribbon);
        int count = 0;
        for (int y = tipArea.top; y < tipArea.bottom; ++y)
            for (int x = tipArea.left; x < tipArea.right; ++x) count += ::GetPixel(dc, x, y) == border;
        ::ReleaseDC(ribbon, dc);
        return count;
    };
    // This baseline counts border-coloured pixels already there before any key tip shows.
    const int none = tipInk();

    struct {
        const char* what;
        WORD first;  // pressed and released to show the key tips
        WORD open;   // then this key opens a menu
    } const cases[] = {
        {"Alt, then Down", VK_MENU, VK_DOWN},
        {"F10, then Enter", VK_F10, VK_RETURN},
    };
    for (const auto& c : cases) {
        ::SetFocus(grid);
        PumpPending();
        RealPress(c.first);
        ASSERT_TRUE(PumpUntil([&] { return Ribbon().IsKeyTipMode(); }, 3000)) << c.what;
        EXPECT_TRUE(Ribbon().AreKeyTipsShown()) << c.what;
        // At least 21 more matching pixels than the baseline are required, so a few stray pixels
        // of that colour do not count as the drawn tip.
        EXPECT_TRUE(PumpUntil([&] { return tipInk() > none + 20; }, 3000)) << c.what << ": the F is drawn";

        std::atomic<bool> popupSeen{false};
        std::atomic<bool> tipsShownWhileOpen{true};
        std::atomic<int> inkWhileOpen{-1};
        std::atomic<bool> closed{false};
        std::thread user([&] {
            popupSeen = WaitForPopups(1) == ::GetSubMenu(Menu(), kFile);
            tipsShownWhileOpen = Ribbon().AreKeyTipsShown();
            inkWhileOpen = tipInk();
            RealPress(VK_ESCAPE);
            // The loop waits at most 300 × 10 ms for the pop-ups to go; closed is set either way,
            // so the pump below ends.
            for (int i = 0; i < 300 && !OpenPopups().empty(); ++i) ::Sleep(10);
            closed = true;
        });
        // The key waits in the queue until PumpUntil dispatches it, and the menu loop then runs
        // inside that pump.
        RealPress(c.open);
        // The menu's own loop runs inside this pump until Escape closes it.
        const bool back = PumpUntil([&] { return closed.load(); }, 10000);
        user.join();
        // The assert comes after the join, because a fatal return with the thread still joinable
        // would end the process.
        ASSERT_TRUE(back) << c.what;
        EXPECT_TRUE(popupSeen) << c.what;
        EXPECT_FALSE(tipsShownWhileOpen) << c.what;
        EXPECT_LE(inkWhileOpen, none) << c.what << ": the F is gone while the menu is open";

        // Back on the strip: the keyboard stays on File, the key tips stay away.
        PumpPending();
        EXPECT_TRUE(Ribbon().IsKeyTipMode()) << c.what;
        EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kMenuItem, -1, kFile})) << c.what;
        EXPECT_FALSE(Ribbon().AreKeyTipsShown()) << c.what;
        EXPECT_TRUE(PumpUntil([&] { return tipInk() <= none; }, 3000)) << c.what << ": the F is gone after it closes";

        RealPress(VK_ESCAPE);
        EXPECT_TRUE(PumpUntil([&] { return !Ribbon().IsKeyTipMode(); }, 3000)) << c.what;
        EXPECT_EQ(::GetFocus(), grid) << c.what;
        EXPECT_LE(tipInk(), none) << c.what;
    }
}

TEST_F(ClassicMenuTest, AltWithALetterFromAnyWindowOpensItsItemButFStaysTheApplicationButtons)
{
    SetState(SW_MAXIMIZE);
    HWND grid = m_frame->m_pGridCtrl->GetSafeHwnd();
    ::SetFocus(grid);
    auto altKey = [&](wchar_t key) {
        // KF_ALTDOWN shifted into the high word sets the context bit that marks Alt as held. The
        // message goes through the application's pre-translation as though it came from the grid.
        MSG msg = {grid, WM_SYSCHAR, key, static_cast<LPARAM>(KF_ALTDOWN) << 16, 0, {0, 0}};
        return m_app.PreTranslateMessage(&msg) != FALSE;
    };
    std::atomic<bool> helpOpen{false};
    // A handled letter opens its menu inside PreTranslateMessage, which returns only when the menu
    // closes, hence WhileOpen.
    WhileOpen([&] { EXPECT_TRUE(altKey(L'h')); },
              [&] {
                  helpOpen = WaitForPopups(1) == ::GetSubMenu(Menu(), kHelp);
                  Key(VK_ESCAPE);
              });
    EXPECT_TRUE(helpOpen);
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(::GetFocus(), grid) << "the focus goes back where it was";

    // f is the application button's: no pop-up opens, as the button has no menu.
    EXPECT_TRUE(altKey(L'f'));
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
    // A letter that matches no item is left unhandled.
    EXPECT_FALSE(altKey(L'q')) << "a letter of nothing goes its usual way";
}

TEST_F(ClassicMenuTest, ANarrowWindowKeepsTheRibbonTheFolderListTheMenuAndAStripOfTheGrid)
{
    SetState(SW_RESTORE);
    HWND frame = m_frame->GetSafeHwnd();
    RECT pane;
    m_frame->m_fileView.GetWindowRect(&pane);
    // The pane's width is taken before shrinking, to show later that the window ends up narrower
    // than it.
    const int paneWidth = pane.right - pane.left;
    ::SetWindowPos(frame, nullptr, 0, 0, 60, 60, SWP_NOMOVE | SWP_NOZORDER);
    PumpPending();
    RECT client;
    ::GetClientRect(frame, &client);
    EXPECT_GE(client.right, kit::FrameWnd::kMinPaneSize + kit::FrameWnd::kSplitterSize + kit::FrameWnd::kMinViewWidth);
    EXPECT_LT(client.right, paneWidth + kit::FrameWnd::kSplitterSize + kit::FrameWnd::kMinViewWidth)
        << "the window may be narrower than the Folder List's width";

    auto size = [](HWND hwnd) {
        RECT r;
        ::GetWindowRect(hwnd, &r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    };
    for (HWND part : {Ribbon().GetSafeHwnd(), m_frame->m_captionBar.GetSafeHwnd(), m_frame->m_statusBar.GetSafeHwnd(),
                      m_frame->m_fileView.GetSafeHwnd(), m_frame->m_outputWnd.GetSafeHwnd(),
                      m_frame->m_pGridCtrl->GetSafeHwnd()}) {
        EXPECT_GT(size(part).cx, 0);
        EXPECT_GT(size(part).cy, 0);
    }
    // The pane takes what is left after the splitter and the view's minimum; for example, client
    // 400, splitter 4 and minimum 120 give 276.
    EXPECT_EQ(size(m_frame->m_fileView.GetSafeHwnd()).cx,
              client.right - kit::FrameWnd::kSplitterSize - kit::FrameWnd::kMinViewWidth)
        << "the Folder List gives way, down to its floor";
    // The grid's parent is the view whose width and height are checked against the frame's
    // minimums.
    HWND view = ::GetParent(m_frame->m_pGridCtrl->GetSafeHwnd());
    EXPECT_EQ(size(view).cx, kit::FrameWnd::kMinViewWidth) << "the view keeps its strip, and no more at the minimum";
    EXPECT_GE(size(view).cy, kit::FrameWnd::kMinViewHeight);
    EXPECT_EQ(size(Ribbon().GetSafeHwnd()).cy, Ribbon().GetLayout().GetHeight());

    // The ribbon's panel (folded or not) and the whole menu stay in view.
    RECT ribbon;
    Ribbon().GetClientRect(&ribbon);
    for (const auto& panel : Ribbon().GetLayout().GetPanels()) EXPECT_LE(panel.frame.right, ribbon.right);
    // The bounds must be non-empty first, so that an empty rect cannot pass the right-edge check
    // trivially.
    ASSERT_FALSE(Strip().GetBounds().IsEmpty());
    EXPECT_LE(Strip().GetBounds().right, ribbon.right);
}

}  // namespace
