// The program's ribbon in a real frame under Wine: what the set-up puts in
// it, the caption it takes over, the commands its buttons issue, Stop's
// state, the folded panel and its drop-down, tool tips and key tips. The
// tests with real mouse and keyboard input are in RibbonInputTest.cpp.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RibbonTestFrame.h"
#include "app/RunState.h"
#include "fw/Module.h"
#include "kit/RibbonPanelPopup.h"
#include "res/resource.h"

namespace {

using Kind = kit::RibbonLayout::HitKind;
using Mode = kit::RibbonLayout::PanelMode;

POINT Centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Packs a client point into a mouse message's lParam. The casts to short keep negative coordinates
// as signed 16-bit halves, so a point left of or above the window survives the packing.
LPARAM PointParam(POINT pt)
{
    return MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y));
}

// A click made of sent messages rather than real input. Each call returns after the ribbon has
// handled it. The move comes first, as real input would bring one before the press. Down and up
// then land on the same point, so press and release are on one item.
void Click(HWND hwnd, POINT client)
{
    ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, PointParam(client));
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(client));
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, PointParam(client));
}

// Each test gets a fresh 900 by 600 frame with its ribbon. The process-wide run state is set idle
// both before and after, so a test that leaves it busy cannot change the next test's Stop button.
class RibbonBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the first IdleUpdate, which reads this state: Stop then starts
        // disabled.
        CRunState::Current().SetBusy(0);
        m_frame = std::make_unique<CRibbonTestFrame>();
        ASSERT_TRUE(m_frame->Create(900, 600));
        // Brings the buttons' enabled states in line with the run state. The pump then lets
        // pending layout and paint messages run, so every test starts from a settled ribbon.
        m_frame->IdleUpdate();
        PumpMessages();
    }
    void TearDown() override
    {
        CRunState::Current().SetBusy(0);
        // A test may already have destroyed the window. The pump after it lets the destruction
        // messages run before the C++ object is freed.
        if (m_frame->GetSafeHwnd()) m_frame->DestroyWindow();
        PumpMessages();
        m_frame.reset();
    }

    kit::RibbonBar& Ribbon() { return m_frame->m_ribbonBar; }
    // The set-up makes one category with one panel, so index 0 is the only panel.
    // GetElement(index) then picks one of its six buttons in table order.
    kit::RibbonPanel* Panel() { return Ribbon().GetCategory(0)->GetPanel(0); }
    kit::RibbonButton* Button(int index) { return Panel()->GetElement(index); }
    // at(0) throws rather than read past the end if the layout has no panel box.
    const kit::RibbonLayout::PanelBox& PanelBox() { return Ribbon().GetLayout().GetPanels().at(0); }

    // Narrows the frame until the buttons turn small and keeps the panel's
    // width then: the frame widths of the smaller sizes follow from it.
    void MeasureSmallWidth()
    {
        // Steps down 4 pixels at a time from 900 and stops at the first width with small buttons,
        // so m_smallWidth is the panel's width there to within one step. It stays 0 if no width
        // above 100 gets there.
        for (int width = 900; width > 100 && !m_smallWidth; width -= 4) {
            m_frame->SetWidth(width);
            if (PanelBox().mode == Mode::kSmall) m_smallWidth = PanelBox().frame.Width();
        }
    }

    // A frame width at which the panel takes the mode: just wide enough for
    // small buttons, or just too narrow for them.
    int FrameWidthFor(Mode mode)
    {
        // No measuring is needed for large: the fixture's own 900 gives large buttons, as the
        // narrowing test checks first.
        if (mode == Mode::kLarge) return 900;
        RECT client, window;
        m_frame->GetClientRect(&client);
        m_frame->GetWindowRect(&window);
        // outside is what the frame adds around the panel: the window's width beyond its client
        // area, plus the ribbon's side margin on both sides. With a 900 window, an 884 client and
        // a 6 margin, that is 16 + 12 = 28; a 500 panel then gives 528 for small and 527 for
        // folded.
        const int outside = (window.right - window.left) - client.right + 2 * Ribbon().GetLayout().GetMetrics().sideMargin;
        // Depends on MeasureSmallWidth having run first; with m_smallWidth still 0 the result is
        // only the border width.
        return outside + m_smallWidth + (mode == Mode::kSmall ? 0 : -1);
    }

    std::unique_ptr<CRibbonTestFrame> m_frame;
    // Zero means not yet measured; it also ends the measuring loop once set.
    int m_smallWidth = 0;
};

TEST_F(RibbonBarTest, SetUpGivesOneTabOnePanelAndTheSixButtonsInOrder)
{
    kit::RibbonBar& ribbon = Ribbon();
    ASSERT_EQ(ribbon.GetCategoryCount(), 1);
    EXPECT_EQ(ribbon.GetActiveCategory(), ribbon.GetCategory(0));
    kit::RibbonCategory* category = ribbon.GetCategory(0);
    EXPECT_EQ(category->GetName(), L"Nestorel");
    ASSERT_EQ(category->GetPanelCount(), 1);
    kit::RibbonPanel* panel = category->GetPanel(0);
    EXPECT_EQ(panel->GetName(), L"Nestorel");
    EXPECT_NE(panel->GetIcon(), nullptr);

    struct Expected {
        UINT id;
        const wchar_t* text;
        int image;
        const wchar_t* tip;
    };
    // Position in this table is position in the panel, and each image index equals the position.
    // 316 is absent between 315 and 317, which the command test checks again.
    const Expected expected[] = {
        {313, L"Open", 0, L"Select file to recover."},
        {314, L"Stop", 1, L"Stop the process."},
        {315, L"Save", 2, L"Select files to save data."},
        {317, L"Log", 3, L"Save log file for the recovery process."},
        {322, L"Help", 4, L"Help"},
        {323, L"About", 5, L"About"},
    };
    ASSERT_EQ(panel->GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const kit::RibbonButton* button = panel->GetElement(i);
        EXPECT_EQ(button->GetID(), expected[i].id) << i;
        EXPECT_EQ(button->GetText(), expected[i].text) << i;
        EXPECT_EQ(button->GetSmallImageIndex(), expected[i].image) << i;
        EXPECT_EQ(button->GetLargeImageIndex(), expected[i].image) << i;
        EXPECT_EQ(button->GetToolTipText(), expected[i].tip) << i;
        EXPECT_FALSE(button->IsAlwaysShowDescription()) << i;
    }

    kit::RibbonMainButton* app = ribbon.GetApplicationButton();
    ASSERT_EQ(app, &m_frame->m_appButton);
    // The application button shows only its image, so its 42-pixel image decides its size: the
    // item rect checked below is 42 square too.
    EXPECT_EQ(app->GetText(), L"");
    EXPECT_EQ(app->GetKeyTip(), L"f");
    EXPECT_EQ(app->GetToolTipText(), L"Nestorel");
    ASSERT_TRUE(app->GetImage().IsValid());
    EXPECT_EQ(app->GetImage().GetPixels().width, 42);
    EXPECT_EQ(app->GetImage().GetPixels().height, 42);
    const RECT appRect = ribbon.GetItemRect({Kind::kAppButton});
    EXPECT_EQ(appRect.right - appRect.left, 42);
    EXPECT_EQ(appRect.bottom - appRect.top, 42);

    // The image strips of the resources.
    EXPECT_EQ(m_frame->m_panelImages.GetCount(), 28);
    // Six large images, one for each button; the small strip holds more.
    EXPECT_EQ(category->GetSmallImages().GetCount(), 16);
    EXPECT_EQ(category->GetLargeImages().GetCount(), 6);
    EXPECT_EQ(category->GetLargeImages().GetImageSize().cx, 32);
}

TEST_F(RibbonBarTest, RibbonTakesOverTheCaptionAtTheTopOfTheFrame)
{
    // The frame has no system caption but keeps its sizing border; the ribbon draws the caption in
    // its place.
    EXPECT_FALSE(m_frame->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(m_frame->GetStyle() & WS_THICKFRAME);
    RECT client, bar;
    m_frame->GetClientRect(&client);
    ::GetWindowRect(Ribbon().GetSafeHwnd(), &bar);
    ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(bar.right, client.right);
    // The bar fills the client width and is as tall as the ribbon computes for that width.
    EXPECT_EQ(bar.bottom - bar.top, Ribbon().CalcHeight(client.right));
    EXPECT_EQ(::GetDlgCtrlID(Ribbon().GetSafeHwnd()), 0xE806);
    EXPECT_EQ(Ribbon().GetTitle(), L"Nestorel");

    // The free caption answers as the frame's caption; the window buttons
    // are the ribbon's own.
    const kit::RibbonLayout& layout = Ribbon().GetLayout();
    // A point 6 pixels down, halfway between the title's right edge and the minimize button, where
    // the caption has nothing on it.
    POINT free = {(layout.GetTitle().right + layout.GetMinimize().left) / 2, 6};
    POINT close = Centre(Ribbon().GetItemRect({Kind::kClose}));
    POINT button = Centre(Button(0)->GetRect());
    // WM_NCHITTEST and WindowFromPoint take screen coordinates, so all three points are converted
    // from ribbon client coordinates.
    for (POINT* pt : {&free, &close, &button}) ::ClientToScreen(Ribbon().GetSafeHwnd(), pt);
    // The ribbon answers HTTRANSPARENT over its free caption, so the test passes to the frame
    // beneath. The frame answers HTCAPTION, and a drag there moves the frame as a real caption
    // would.
    EXPECT_EQ(::SendMessageW(Ribbon().GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(free)), HTTRANSPARENT);
    EXPECT_EQ(::SendMessageW(m_frame->GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(free)), HTCAPTION);
    // The window buttons stay client area in both windows, so their clicks reach the ribbon's own
    // handling.
    EXPECT_EQ(::SendMessageW(Ribbon().GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(close)), HTCLIENT);
    EXPECT_EQ(::SendMessageW(m_frame->GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(close)), HTCLIENT);
    EXPECT_EQ(::SendMessageW(Ribbon().GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(button)), HTCLIENT);
    // The system looks through the ribbon there and finds the frame.
    EXPECT_EQ(::WindowFromPoint(free), m_frame->GetSafeHwnd());
    EXPECT_EQ(::WindowFromPoint(button), Ribbon().GetSafeHwnd());
}

TEST_F(RibbonBarTest, MenuBarStaysAttachedGetsNoRoomAndBecomesTheStrip)
{
    HWND frame = m_frame->GetSafeHwnd();
    EXPECT_TRUE(Ribbon().GetMenuStrip().IsEmpty());
    HMENU menu = ::LoadMenuW(fw::InstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(menu, nullptr);
    ::SetMenu(frame, menu);
    PumpMessages();
    // Distance from the window's top edge to the client area's top, in screen pixels.
    auto clientTopGap = [&] {
        RECT window;
        ::GetWindowRect(frame, &window);
        POINT origin = {0, 0};
        ::ClientToScreen(frame, &origin);
        return origin.y - window.top;
    };
    // AdjustWindowRectEx on an empty rect with no menu (FALSE) leaves border.top as minus the top
    // frame thickness. A gap equal to -border.top therefore means no menu bar takes room above the
    // client area.
    RECT border = {0, 0, 0, 0};
    ::AdjustWindowRectEx(&border, m_frame->GetStyle(), FALSE, m_frame->GetExStyle());
    // Restore, maximise and restore again each lay the frame out anew; the menu must stay attached
    // and roomless in every state.
    for (int show : {SW_RESTORE, SW_MAXIMIZE, SW_RESTORE}) {
        ::ShowWindow(frame, show);
        PumpMessages();
        EXPECT_EQ(clientTopGap(), -border.top) << "no menu bar above the ribbon: " << show;
        EXPECT_EQ(::GetMenu(frame), menu);
        RECT bar;
        ::GetWindowRect(Ribbon().GetSafeHwnd(), &bar);
        POINT origin = {0, 0};
        ::ClientToScreen(frame, &origin);
        EXPECT_EQ(bar.top, origin.y) << "the ribbon at the top of the client area";
        // The menu's items are the ribbon's strip, beside its tab.
        EXPECT_EQ(Ribbon().GetMenuStrip().GetMenu(), menu);
        EXPECT_EQ(Ribbon().GetMenuStrip().GetLayout().GetCount(), 4);
        // The strip starts right of the last tab.
        EXPECT_GT(Ribbon().GetMenuStrip().GetLayout().GetBounds().left, Ribbon().GetLayout().GetTabs().back().right);
    }
    ::SetMenu(frame, nullptr);
    PumpMessages();
    // The menu is destroyed only below, after the frame no longer holds it.
    EXPECT_TRUE(Ribbon().GetMenuStrip().IsEmpty()) << "a menu taken away leaves the strip";
    ::DestroyMenu(menu);
}

TEST_F(RibbonBarTest, ANarrowStripFoldsIntoOneButtonThatLendsTheWholeMenu)
{
    HWND frame = m_frame->GetSafeHwnd();
    HMENU menu = ::LoadMenuW(fw::InstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(menu, nullptr);
    ::SetMenu(frame, menu);
    const kit::MenuStripLayout& strip = Ribbon().GetMenuStrip().GetLayout();
    // width is lowered before each use, so the first frame width tried is 390, then 380, down to
    // 100 at most.
    int width = 400;
    while (!strip.IsFolded() && width > 100) m_frame->SetWidth(width -= 10);
    ASSERT_TRUE(strip.IsFolded());
    ASSERT_FALSE(strip.GetFoldedButton().IsEmpty());

    // Written by the user thread and read only after join, so it needs no lock.
    std::vector<HMENU> lent;
    // Plays the user from another thread. It polls every 10 ms, up to 300 times, for a visible
    // window of the system's popup-menu class. It then reads the menu the popup shows and posts
    // Escape to end it.
    std::thread user([&] {
        HWND popup = nullptr;
        for (int i = 0; i < 300 && !popup; ++i) {
            ::Sleep(10);
            popup = ::FindWindowW(L"#32768", nullptr);
            // A hidden window of that class does not count; only a shown menu is answered.
            if (popup && !::IsWindowVisible(popup)) popup = nullptr;
        }
        // If no menu shows within about 3 seconds, lent stays empty and the size assertion below
        // fails.
        if (!popup) return;
        ::Sleep(50);
        // MN_GETHMENU returns the menu the popup shows; its submenus are collected by position.
        HMENU all = reinterpret_cast<HMENU>(::SendMessageW(popup, MN_GETHMENU, 0, 0));
        for (int i = 0; i < ::GetMenuItemCount(all); ++i) lent.push_back(::GetSubMenu(all, i));
        ::PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    // The hit with index -1 and kFolded names the single button the folded strip becomes.
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMenuItem, -1, kit::MenuStripLayout::kFolded})));
    user.join();
    PumpMessages();
    ASSERT_EQ(lent.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The same handles at the same positions: the frame's own submenus are shown, not copies
        // of them.
        EXPECT_EQ(lent[static_cast<std::size_t>(i)], ::GetSubMenu(menu, i)) << i;
        // Still valid after the popup closed, so showing them did not destroy them.
        EXPECT_TRUE(::IsMenu(::GetSubMenu(menu, i))) << "given back whole: " << i;
    }
    ::SetMenu(frame, nullptr);
    ::DestroyMenu(menu);
}

TEST_F(RibbonBarTest, CaptionShowsTheTitleAsItChanges)
{
    m_frame->SetWindowText(L"Nestorel - a much longer title for the caption");
    EXPECT_EQ(Ribbon().GetTitle(), L"Nestorel - a much longer title for the caption");
    // The title's rect follows its text, so the long title gives the wider rect to compare with.
    const int longWidth = Ribbon().GetLayout().GetTitle().Width();
    m_frame->SetWindowText(L"Nestorel");
    EXPECT_EQ(Ribbon().GetTitle(), L"Nestorel");
    EXPECT_LT(Ribbon().GetLayout().GetTitle().Width(), longWidth);
}

TEST_F(RibbonBarTest, WindowButtonsMaximiseRestoreAndMinimise)
{
    HWND frame = m_frame->GetSafeHwnd();
    // Maximize toggles: the first click maximises, the second restores. The rect is asked for
    // again each time because the frame's size changes where the button sits.
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMaximize})));
    PumpMessages();
    EXPECT_TRUE(::IsZoomed(frame));
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMaximize})));
    PumpMessages();
    EXPECT_FALSE(::IsZoomed(frame));
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMinimize})));
    PumpMessages();
    EXPECT_TRUE(::IsIconic(frame));
    ::ShowWindow(frame, SW_RESTORE);
    PumpMessages();
    EXPECT_FALSE(::IsIconic(frame));
}

TEST_F(RibbonBarTest, CloseButtonAsksTheFrameToClose)
{
    bool closeAsked = false;
    // A subclass on the frame records WM_CLOSE and swallows it. The 7 is the subclass id, and
    // removal needs the same id and procedure.
    struct Watch {
        static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref)
        {
            if (message == WM_CLOSE) {
                *reinterpret_cast<bool*>(ref) = true;
                return 0;  // kept open, as a main window that asks first
            }
            return ::DefSubclassProc(hwnd, message, wParam, lParam);
        }
    };
    ::SetWindowSubclass(m_frame->GetSafeHwnd(), &Watch::Proc, 7, reinterpret_cast<DWORD_PTR>(&closeAsked));
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kClose})));
    PumpMessages();
    ::RemoveWindowSubclass(m_frame->GetSafeHwnd(), &Watch::Proc, 7);
    EXPECT_TRUE(closeAsked);
    // The frame survives, so the close request went through WM_CLOSE, which the subclass kept from
    // closing the window.
    EXPECT_TRUE(::IsWindow(m_frame->GetSafeHwnd()));
}

TEST_F(RibbonBarTest, EachButtonIssuesItsOwnCommandAndNoneIssues316)
{
    CRunState::Current().SetBusy(1);  // Stop enabled too
    // Stop's enabled state changes only on an idle update, so this must run before the clicks.
    m_frame->IdleUpdate();
    // Clicks run in panel order, so the command lists must come out in table order.
    for (int i = 0; i < 6; ++i) Click(Ribbon().GetSafeHwnd(), Centre(Button(i)->GetRect()));
    // The application button has no command and no menu.
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kAppButton})));
    PumpMessages();
    const std::vector<UINT> ids = {313, 314, 315, 317, 322, 323};
    EXPECT_EQ(m_frame->m_received, ids);
    EXPECT_EQ(m_frame->m_handled, ids);
    // 316 is checked on its own: no button, enabled or not, may issue it.
    EXPECT_EQ(std::count(m_frame->m_received.begin(), m_frame->m_received.end(), 316u), 0);
}

// The press is on Open and the release is on Save, so a command needs both on the same button.
TEST_F(RibbonBarTest, PressingAndLeavingAButtonIssuesNothing)
{
    HWND ribbon = Ribbon().GetSafeHwnd();
    const POINT on = Centre(Button(0)->GetRect());
    const POINT off = Centre(Button(2)->GetRect());
    ::SendMessageW(ribbon, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(on));
    ::SendMessageW(ribbon, WM_MOUSEMOVE, MK_LBUTTON, PointParam(off));
    ::SendMessageW(ribbon, WM_LBUTTONUP, 0, PointParam(off));
    PumpMessages();
    EXPECT_TRUE(m_frame->m_received.empty());
}

TEST_F(RibbonBarTest, StopIsEnabledExactlyWhileBusy)
{
    auto enabled = [&] {
        std::vector<bool> states;
        for (int i = 0; i < 6; ++i) states.push_back(Button(i)->IsEnabled());
        return states;
    };
    // Only Stop, at index 1, follows the run state; the other five are always enabled.
    const std::vector<bool> idle = {true, false, true, true, true, true};
    const std::vector<bool> busy = {true, true, true, true, true, true};
    EXPECT_EQ(enabled(), idle);
    Click(Ribbon().GetSafeHwnd(), Centre(Button(1)->GetRect()));
    PumpMessages();
    EXPECT_TRUE(m_frame->m_received.empty()) << "a disabled button issues nothing";

    CRunState::Current().SetBusy(1);
    m_frame->IdleUpdate();
    EXPECT_EQ(enabled(), busy);
    Click(Ribbon().GetSafeHwnd(), Centre(Button(1)->GetRect()));
    PumpMessages();
    // Only 314, so the earlier click on disabled Stop added nothing.
    EXPECT_EQ(m_frame->m_handled, std::vector<UINT>{314});

    CRunState::Current().SetBusy(0);
    m_frame->IdleUpdate();
    EXPECT_EQ(enabled(), idle);
}

TEST_F(RibbonBarTest, IdleUpdateRepaintsOnlyAButtonWhoseStateChanged)
{
    HWND ribbon = Ribbon().GetSafeHwnd();
    ::UpdateWindow(ribbon);
    ::ValidateRect(ribbon, nullptr);
    m_frame->IdleUpdate();
    RECT dirty;
    EXPECT_FALSE(::GetUpdateRect(ribbon, &dirty, FALSE)) << "nothing changed, nothing repainted";

    CRunState::Current().SetBusy(1);
    m_frame->IdleUpdate();
    ASSERT_TRUE(::GetUpdateRect(ribbon, &dirty, FALSE));
    const RECT stop = Button(1)->GetRect();
    // The region is exactly Stop's rect, not the panel or the whole bar.
    EXPECT_TRUE(::EqualRect(&dirty, &stop));
    ::UpdateWindow(ribbon);

    // A second update with the state unchanged invalidates nothing again.
    m_frame->IdleUpdate();
    EXPECT_FALSE(::GetUpdateRect(ribbon, &dirty, FALSE));
}

TEST_F(RibbonBarTest, ButtonsGoSmallThenThePanelFoldsAsTheWindowNarrows)
{
    EXPECT_EQ(PanelBox().mode, Mode::kLarge);
    MeasureSmallWidth();
    ASSERT_GT(m_smallWidth, 0);
    // Just wide enough for small buttons; the folded width below is one pixel less.
    m_frame->SetWidth(FrameWidthFor(Mode::kSmall));
    EXPECT_EQ(PanelBox().mode, Mode::kSmall);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Button(i)->GetRect().bottom - Button(i)->GetRect().top,
                                          Ribbon().GetLayout().GetMetrics().smallRowHeight);
    m_frame->SetWidth(FrameWidthFor(Mode::kFolded));
    ASSERT_EQ(PanelBox().mode, Mode::kFolded);
    // Folded, the buttons have empty rects in the bar: they are shown in the drop-down instead.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(::IsRectEmpty(&Button(i)->GetRect())) << i;
    // Widening back to 900 returns to large buttons, so folding undoes itself.
    m_frame->SetWidth(900);
    EXPECT_EQ(PanelBox().mode, Mode::kLarge);
}

TEST_F(RibbonBarTest, FoldedPanelDropsDownAndItsButtonsWork)
{
    MeasureSmallWidth();
    m_frame->SetWidth(FrameWidthFor(Mode::kFolded));
    ASSERT_EQ(PanelBox().mode, Mode::kFolded);
    // The hit names the folded button of panel 0.
    const RECT folded = Ribbon().GetItemRect({Kind::kFoldedPanel, 0});
    Click(Ribbon().GetSafeHwnd(), Centre(folded));
    HWND popup = Ribbon().GetPanelPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(::IsWindowVisible(popup));
    // The drop-down holds the mouse capture, so a click outside it still reaches it; the click
    // sent below at -20,-20 stands for one.
    EXPECT_EQ(::GetCapture(), popup);
    // Under the folded button.
    RECT popupRect;
    ::GetWindowRect(popup, &popupRect);
    POINT corner = {folded.left, folded.bottom};
    ::ClientToScreen(Ribbon().GetSafeHwnd(), &corner);
    // The popup's top edge is at the folded button's bottom, in screen coordinates.
    EXPECT_EQ(popupRect.top, corner.y);

    // Save, from the drop-down: one command, and the drop-down is gone.
    auto* dropDown = dynamic_cast<kit::RibbonPanelPopup*>(fw::Wnd::FromHandle(popup));
    ASSERT_NE(dropDown, nullptr);
    // Button 2 is Save, in the drop-down's client coordinates, so the press and release are sent
    // to the popup itself.
    const POINT save = Centre(dropDown->GetButtonRect(2));
    ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(save));
    ::SendMessageW(popup, WM_LBUTTONUP, 0, PointParam(save));
    PumpMessages();
    // Running a command destroys the drop-down window, and the ribbon forgets its handle.
    EXPECT_FALSE(::IsWindow(popup));
    EXPECT_EQ(Ribbon().GetPanelPopup(), nullptr);
    EXPECT_EQ(m_frame->m_handled, std::vector<UINT>{315});

    // A click outside only closes it; a disabled Stop issues nothing.
    Click(Ribbon().GetSafeHwnd(), Centre(folded));
    // Each opening makes a new popup window, so the handle and object are fetched again.
    popup = Ribbon().GetPanelPopup();
    ASSERT_NE(popup, nullptr);
    dropDown = dynamic_cast<kit::RibbonPanelPopup*>(fw::Wnd::FromHandle(popup));
    const POINT stop = Centre(dropDown->GetButtonRect(1));
    ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(stop));
    ::SendMessageW(popup, WM_LBUTTONUP, 0, PointParam(stop));
    PumpMessages();
    EXPECT_TRUE(::IsWindow(popup)) << "a disabled button leaves the drop-down open";
    ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-20, -20));
    PumpMessages();
    EXPECT_FALSE(::IsWindow(popup));
    // Still only the Save from before: neither the disabled Stop nor the outside click issued
    // anything.
    EXPECT_EQ(m_frame->m_received, std::vector<UINT>{315});
}

TEST_F(RibbonBarTest, ToolTipsReadExactlyAsTheTable)
{
    HWND tips = Ribbon().GetToolTipCtrl();
    ASSERT_NE(tips, nullptr);
    auto tipAt = [&](POINT client) {
        wchar_t text[128] = {};
        TTHITTESTINFOW hit = {};
        hit.hwnd = Ribbon().GetSafeHwnd();
        hit.pt = client;
        hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
        hit.ti.lpszText = text;
        if (!::SendMessageW(tips, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) return std::wstring(L"<none>");
        return std::wstring(text);
    };
    const wchar_t* expected[] = {L"Select file to recover.", L"Stop the process.", L"Select files to save data.",
                                 L"Save log file for the recovery process.", L"Help", L"About"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tipAt(Centre(Button(i)->GetRect())), expected[i]) << i;
    EXPECT_EQ(tipAt(Centre(Ribbon().GetItemRect({Kind::kAppButton}))), L"Nestorel");
    EXPECT_EQ(tipAt(Centre(Ribbon().GetItemRect({Kind::kClose}))), L"Close");

    // Folded, the tips follow the buttons into the drop-down's button.
    MeasureSmallWidth();
    m_frame->SetWidth(FrameWidthFor(Mode::kFolded));
    EXPECT_EQ(tipAt(Centre(Ribbon().GetItemRect({Kind::kFoldedPanel, 0}))), L"Nestorel");
}

TEST_F(RibbonBarTest, AltShowsKeyTipsAndTheKeyboardRunsAButton)
{
    HWND frame = m_frame->GetSafeHwnd();
    ::SendMessageW(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);  // Alt pressed and released
    ASSERT_TRUE(Ribbon().IsKeyTipMode());
    // Key-tip mode gives the ribbon the keyboard focus and starts at the application button.
    EXPECT_EQ(::GetFocus(), Ribbon().GetSafeHwnd());
    EXPECT_EQ(Ribbon().GetFocusItem().kind, Kind::kAppButton);

    // Right: Open (Stop is disabled and skipped), right again: Save.
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    // The last number is the button's index in panel 0: 0 is Open and 2 is Save.
    EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kButton, 0, 0}));
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kButton, 0, 2}));
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
    PumpMessages();
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
    EXPECT_EQ(m_frame->m_handled, std::vector<UINT>{315});

    // f goes to the application button, which has nothing to open.
    ::SendMessageW(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);
    ASSERT_TRUE(Ribbon().IsKeyTipMode());
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_CHAR, L'f', 0);
    PumpMessages();
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
    EXPECT_EQ(m_frame->m_received, std::vector<UINT>{315});

    // Escape leaves.
    ::SendMessageW(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
}

TEST_F(RibbonBarTest, RepaintsFoldingAndDropDownsLeaveNoGdiObjectBehind)
{
    HWND ribbon = Ribbon().GetSafeHwnd();
    // The tool tip would show, at its own time, with objects of its own.
    ::SendMessageW(Ribbon().GetToolTipCtrl(), TTM_ACTIVATE, FALSE, 0);
    MeasureSmallWidth();
    // One round: hovering across all six buttons with a full repaint each time and Stop toggled
    // every 50 moves, then the folded panel with five drop-downs opened and closed, then wide
    // again.
    auto round = [&] {
        m_frame->SetWidth(900);
        for (int i = 0; i < 150; ++i) {
            const RECT r = Button(i % 6)->GetRect();
            ::SendMessageW(ribbon, WM_MOUSEMOVE, 0, PointParam(Centre(r)));
            ::RedrawWindow(ribbon, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            if (i % 50 == 0) {
                // (i / 50) % 2 is 0 at i 0, 1 at 50 and 0 at 100: busy once in the middle of each
                // round.
                CRunState::Current().SetBusy((i / 50) % 2);
                m_frame->IdleUpdate();
            }
        }
        m_frame->SetWidth(FrameWidthFor(Mode::kFolded));
        for (int i = 0; i < 5; ++i) {
            Ribbon().OpenPanelPopup(0);
            ::UpdateWindow(Ribbon().GetPanelPopup());
            Ribbon().ClosePanelPopup();
        }
        m_frame->SetWidth(900);
        PumpMessages();
    };
    round();  // what is made once (fonts, buffers) is made here
    // Counting starts only after the first round, so only growth from the rounds repeated after it
    // is checked.
    const GuiLeakCheck leaks;
    round();
    round();
    leaks.Expect(0, 0, "two rounds of the ribbon");
}

TEST_F(RibbonBarTest, RightClickShowsNoMenuAndDoesNotReachTheFrame)
{
    HWND ribbon = Ribbon().GetSafeHwnd();
    const POINT pt = Centre(Button(0)->GetRect());
    ::SendMessageW(ribbon, WM_RBUTTONDOWN, MK_RBUTTON, PointParam(pt));
    ::SendMessageW(ribbon, WM_RBUTTONUP, 0, PointParam(pt));
    POINT screen = pt;
    ::ClientToScreen(ribbon, &screen);
    ::SendMessageW(ribbon, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(ribbon), PointParam(screen));
    PumpMessages();
    EXPECT_EQ(m_frame->m_contextMenus, 0);
    EXPECT_TRUE(m_frame->m_received.empty());
}

}  // namespace
