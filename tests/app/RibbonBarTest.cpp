// The program's ribbon in the real main window under Wine: what the set-up
// puts in it, the caption it takes over, the commands its buttons issue and
// the window's own handlers that answer them, Stop's state against the busy
// flag, the folded menu strip, tool tips and key tips. The narrowest the
// window gets is its real minimum; the panel's folding at widths below it is
// the layout's, tested natively. Real mouse and keyboard input: in
// RibbonInputTest.cpp.
#include "MainFrameFixture.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/RunState.h"
#include "fw/Module.h"
#include "fw/StdIds.h"
#include "kit/ribbon/RibbonPanelPopup.h"
#include "res/resource.h"
#include "support/GuiResources.h"

namespace {

using Kind = kit::RibbonLayout::HitKind;
using Mode = kit::RibbonLayout::PanelMode;

// Exact texts of the frame's boxes. The trailing space in kHelpMissing is part of the compared
// text.
constexpr wchar_t kStopQuestion[] = L"Are you sure to stop the running process?";
constexpr wchar_t kNoFileText[] = L"Please select file to recover data.";
constexpr wchar_t kHelpMissing[] = L"Nestorel help file not found, please re-install the software. ";

POINT Centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The casts to short keep negative coordinates, such as screen points left of the primary monitor,
// packed as the system packs them.
LPARAM PointParam(POINT pt)
{
    return MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y));
}

// Sent directly, not through the system's queue, so each message has been handled by the time
// Click returns.
void Click(HWND hwnd, POINT client)
{
    ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, PointParam(client));
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(client));
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, PointParam(client));
}

BOOL CALLBACK IdleUpdateChild(HWND child, LPARAM)
{
    ::SendMessageW(child, fw::WM_IDLEUPDATECMDUI, TRUE, 0);
    // Returning TRUE lets EnumChildWindows go on to every child.
    return TRUE;
}

// Every WM_COMMAND that reaches the real frame, in order; the frame's own
// handlers still answer each.
LRESULT CALLBACK RecordCommands(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref)
{
    // Only the command id in the low word is kept. DefSubclassProc passes the message on, so the
    // frame's handlers still run.
    if (message == WM_COMMAND) reinterpret_cast<std::vector<UINT>*>(ref)->push_back(LOWORD(wParam));
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

class RibbonBarTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // After a fatal failure in the base set-up, m_frame may not be usable.
        if (HasFatalFailure()) return;
        SetWidth(900);
        ::SetWindowSubclass(m_frame->m_hWnd, &RecordCommands, 16, reinterpret_cast<DWORD_PTR>(&m_received));
        // Brings the button states in line with the run state before the test begins.
        IdleUpdate();
        PumpPending();
    }
    void TearDown() override
    {
        // The subclass is removed while the frame still exists, and only if one was made.
        if (m_frame) ::RemoveWindowSubclass(m_frame->m_hWnd, &RecordCommands, 16);
        MainFrameTest::TearDown();
    }

    // What the message loop does when it goes idle: the frame and every
    // window in it bring their command states up to date.
    void IdleUpdate()
    {
        ::SendMessageW(m_frame->m_hWnd, fw::WM_IDLEUPDATECMDUI, TRUE, 0);
        ::EnumChildWindows(m_frame->m_hWnd, &IdleUpdateChild, 0);
    }
    // Sets the frame's outer width, keeping its height, and lets it settle.
    void SetWidth(int width)
    {
        ::ShowWindow(m_frame->m_hWnd, SW_RESTORE);
        RECT r;
        m_frame->GetWindowRect(&r);
        // The height is kept, but never below 600.
        m_frame->SetWindowPos(nullptr, 0, 0, width, std::max<int>(r.bottom - r.top, 600),
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpPending();
    }
    // The narrowest the user can make the main window.
    int MinimumWidth()
    {
        // The structure is seeded with the system's defaults, as the system does before asking.
        // The frame's handler then raises the minimum.
        MINMAXINFO info = {};
        info.ptMinTrackSize = {::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)};
        info.ptMaxTrackSize = {::GetSystemMetrics(SM_CXMAXTRACK), ::GetSystemMetrics(SM_CYMAXTRACK)};
        ::SendMessageW(m_frame->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        return info.ptMinTrackSize.x;
    }
    // Runs action while another thread closes the about box it shows with
    // OK; true if the box showed.
    bool ClosingTheAboutBox(const std::function<void()>& action)
    {
        std::atomic<bool> done{false};
        std::atomic<bool> shown{false};
        // The action may block in the box's modal loop. This thread polls every 20 ms for a dialog
        // ("#32770" is the system's dialog class) and clicks its OK.
        std::thread closer([&] {
            while (!done) {
                if (HWND dialog = FindOwnWindow(L"#32770")) {
                    shown = true;
                    if (HWND ok = ::GetDlgItem(dialog, IDOK)) ::PostMessageW(ok, BM_CLICK, 0, 0);
                }
                ::Sleep(20);
            }
        });
        action();
        // Succeeds only if the box appeared and then went away within 30 s.
        const bool closed = PumpUntil([&] { return shown && !FindOwnWindow(L"#32770"); }, 30000);
        // The closer is stopped and joined in every case, so no thread outlives the test.
        done = true;
        closer.join();
        return closed;
    }

    kit::RibbonBar& Ribbon() { return m_frame->m_ribbonBar; }
    // Assumes the single tab and panel checked by the first test.
    kit::RibbonPanel* Panel() { return Ribbon().GetCategory(0)->GetPanel(0); }
    kit::RibbonButton* Button(int index) { return Panel()->GetElement(index); }
    // at(0) throws if the layout has no panel boxes.
    const kit::RibbonLayout::PanelBox& PanelBox() { return Ribbon().GetLayout().GetPanels().at(0); }

    std::vector<UINT> m_received;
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
    // Each row gives one button's command id, text, image index and tip. The same index is used
    // for both the small and the large image.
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
    // The application button is the frame's own member.
    ASSERT_EQ(app, &m_frame->m_appButton);
    EXPECT_EQ(app->GetText(), L"");
    EXPECT_EQ(app->GetKeyTip(), L"f");
    EXPECT_EQ(app->GetToolTipText(), L"Nestorel");
    ASSERT_TRUE(app->GetImage().IsValid());
    EXPECT_EQ(app->GetImage().GetPixels().width, 42);
    EXPECT_EQ(app->GetImage().GetPixels().height, 42);
    // The button's rectangle in the layout has the size of its 42×42 image.
    const RECT appRect = ribbon.GetItemRect({Kind::kAppButton});
    EXPECT_EQ(appRect.right - appRect.left, 42);
    EXPECT_EQ(appRect.bottom - appRect.top, 42);

    // The image strips of the resources.
    EXPECT_EQ(m_frame->m_panelImages.GetCount(), 28);
    EXPECT_EQ(category->GetSmallImages().GetCount(), 16);
    EXPECT_EQ(category->GetLargeImages().GetCount(), 6);
    EXPECT_EQ(category->GetLargeImages().GetImageSize().cx, 32);
}

TEST_F(RibbonBarTest, RibbonTakesOverTheCaptionAtTheTopOfTheFrame)
{
    // The frame has no system caption but keeps its sizing border. The ribbon draws the caption at
    // the top of the client area.
    EXPECT_FALSE(m_frame->GetStyle() & WS_CAPTION);
    EXPECT_TRUE(m_frame->GetStyle() & WS_THICKFRAME);
    RECT client, bar;
    m_frame->GetClientRect(&client);
    ::GetWindowRect(Ribbon().GetSafeHwnd(), &bar);
    ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(bar.right, client.right);
    // The ribbon's height is what it computes for the full client width.
    EXPECT_EQ(bar.bottom - bar.top, Ribbon().CalcHeight(client.right));
    EXPECT_EQ(::GetDlgCtrlID(Ribbon().GetSafeHwnd()), 0xE806);
    EXPECT_EQ(Ribbon().GetTitle(), L"Nestorel");

    // The free caption answers as the frame's caption; the window buttons
    // are the ribbon's own.
    const kit::RibbonLayout& layout = Ribbon().GetLayout();
    // The point halfway between the end of the title and the minimise button, 6 pixels down in
    // ribbon client coordinates, is free caption.
    POINT free = {(layout.GetTitle().right + layout.GetMinimize().left) / 2, 6};
    POINT close = Centre(Ribbon().GetItemRect({Kind::kClose}));
    POINT button = Centre(Button(0)->GetRect());
    for (POINT* pt : {&free, &close, &button}) ::ClientToScreen(Ribbon().GetSafeHwnd(), pt);
    // The ribbon answers HTTRANSPARENT there, so the hit test falls through to the frame, which
    // answers HTCAPTION. Over the close button and panel buttons, both answer HTCLIENT.
    EXPECT_EQ(::SendMessageW(Ribbon().GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(free)), HTTRANSPARENT);
    EXPECT_EQ(::SendMessageW(m_frame->GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(free)), HTCAPTION);
    EXPECT_EQ(::SendMessageW(Ribbon().GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(close)), HTCLIENT);
    EXPECT_EQ(::SendMessageW(m_frame->GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(close)), HTCLIENT);
    EXPECT_EQ(::SendMessageW(Ribbon().GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(button)), HTCLIENT);
    // The system looks through the ribbon there and finds the frame.
    EXPECT_EQ(::WindowFromPoint(free), m_frame->GetSafeHwnd());
    EXPECT_EQ(::WindowFromPoint(button), Ribbon().GetSafeHwnd());
}

TEST_F(RibbonBarTest, MenuBarStaysAttachedGetsNoRoomAndBecomesTheStrip)
{
    // The window's own classic menu.
    HWND frame = m_frame->GetSafeHwnd();
    HMENU menu = ::GetMenu(frame);
    ASSERT_NE(menu, nullptr);
    // The distance from the window's top to its client origin. It must equal the border alone, as
    // computed by AdjustWindowRectEx without a menu, even though the menu stays attached.
    auto clientTopGap = [&] {
        RECT window;
        ::GetWindowRect(frame, &window);
        POINT origin = {0, 0};
        ::ClientToScreen(frame, &origin);
        return origin.y - window.top;
    };
    RECT border = {0, 0, 0, 0};
    ::AdjustWindowRectEx(&border, m_frame->GetStyle(), FALSE, m_frame->GetExStyle());
    // Restored, maximised and restored again: no state may bring back the menu bar row.
    for (int show : {SW_RESTORE, SW_MAXIMIZE, SW_RESTORE}) {
        ::ShowWindow(frame, show);
        PumpPending();
        EXPECT_EQ(clientTopGap(), -border.top) << "no menu bar above the ribbon: " << show;
        EXPECT_EQ(::GetMenu(frame), menu);
        RECT bar;
        ::GetWindowRect(Ribbon().GetSafeHwnd(), &bar);
        POINT origin = {0, 0};
        ::ClientToScreen(frame, &origin);
        EXPECT_EQ(bar.top, origin.y) << "the ribbon at the top of the client area";
        // The menu's items are the ribbon's strip, beside its tab.
        EXPECT_EQ(Ribbon().GetMenuStrip().GetMenu(), menu);
        // Four top-level items, laid out to the right of the last tab.
        EXPECT_EQ(Ribbon().GetMenuStrip().GetLayout().GetCount(), 4);
        EXPECT_GT(Ribbon().GetMenuStrip().GetLayout().GetBounds().left, Ribbon().GetLayout().GetTabs().back().right);
    }
    ::SetMenu(frame, nullptr);
    PumpPending();
    EXPECT_TRUE(Ribbon().GetMenuStrip().IsEmpty()) << "a menu taken away leaves the strip";
    ::SetMenu(frame, menu);
    PumpPending();
    EXPECT_EQ(Ribbon().GetMenuStrip().GetMenu(), menu) << "and given back, it is the strip again";
}

TEST_F(RibbonBarTest, ANarrowStripFoldsIntoOneButtonThatLendsTheWholeMenu)
{
    HMENU menu = ::GetMenu(m_frame->GetSafeHwnd());
    ASSERT_NE(menu, nullptr);
    const kit::MenuStripLayout& strip = Ribbon().GetMenuStrip().GetLayout();
    // Narrows in steps of 10 from 390 until the strip folds or the window reaches its minimum. The
    // assertion below fails if it never folds.
    int width = 400;
    while (!strip.IsFolded() && width > MinimumWidth()) SetWidth(width -= 10);
    ASSERT_TRUE(strip.IsFolded());
    ASSERT_FALSE(strip.GetFoldedButton().IsEmpty());

    std::vector<HMENU> lent;
    // The click runs the popup's modal loop on this thread, so another thread reads the popup. It
    // waits up to 3 s for a visible menu, collects its submenus through MN_GETHMENU, and posts
    // Escape to end the loop.
    std::thread user([&] {
        HWND popup = nullptr;
        for (int i = 0; i < 300 && !popup; ++i) {
            ::Sleep(10);
            popup = ::FindWindowW(L"#32768", nullptr);
            if (popup && !::IsWindowVisible(popup)) popup = nullptr;
        }
        if (!popup) return;
        ::Sleep(50);
        HMENU all = reinterpret_cast<HMENU>(::SendMessageW(popup, MN_GETHMENU, 0, 0));
        for (int i = 0; i < ::GetMenuItemCount(all); ++i) lent.push_back(::GetSubMenu(all, i));
        ::PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMenuItem, -1, kit::MenuStripLayout::kFolded})));
    user.join();
    PumpPending();
    ASSERT_EQ(lent.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The folded button lends the window's own submenus, and they are still valid menus
        // afterwards.
        EXPECT_EQ(lent[static_cast<std::size_t>(i)], ::GetSubMenu(menu, i)) << i;
        EXPECT_TRUE(::IsMenu(::GetSubMenu(menu, i))) << "given back whole: " << i;
    }
}

TEST_F(RibbonBarTest, CaptionShowsTheTitleAsItChanges)
{
    m_frame->SetWindowText(L"Nestorel - a much longer title for the caption");
    EXPECT_EQ(Ribbon().GetTitle(), L"Nestorel - a much longer title for the caption");
    // The title's width in the layout follows the text, so the shorter title must lay out
    // narrower.
    const int longWidth = Ribbon().GetLayout().GetTitle().Width();
    m_frame->SetWindowText(L"Nestorel");
    EXPECT_EQ(Ribbon().GetTitle(), L"Nestorel");
    EXPECT_LT(Ribbon().GetLayout().GetTitle().Width(), longWidth);
}

TEST_F(RibbonBarTest, WindowButtonsMaximiseRestoreAndMinimise)
{
    HWND frame = m_frame->GetSafeHwnd();
    // The maximise button toggles the window: the first click maximises, the second restores.
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMaximize})));
    PumpPending();
    EXPECT_TRUE(::IsZoomed(frame));
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMaximize})));
    PumpPending();
    EXPECT_FALSE(::IsZoomed(frame));
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kMinimize})));
    PumpPending();
    EXPECT_TRUE(::IsIconic(frame));
    ::ShowWindow(frame, SW_RESTORE);
    PumpPending();
    EXPECT_FALSE(::IsIconic(frame));
}

TEST_F(RibbonBarTest, CloseButtonAsksTheFrameToClose)
{
    // The window's own question, answered No: it stays.
    m_prompts.AnswerNextMessageBox(IDNO);
    // The ribbon's close button leads to the frame's own question, owned by the frame.
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kClose})));
    ASSERT_TRUE(PumpUntil([&] { return m_prompts.MessageBoxes().size() == 1; }, 5000));
    EXPECT_EQ(m_prompts.MessageBoxes()[0].owner, m_frame->m_hWnd);
    EXPECT_EQ(m_prompts.MessageBoxes()[0].type & MB_YESNO, static_cast<UINT>(MB_YESNO));
    PumpPending();
    EXPECT_TRUE(::IsWindow(m_frame->GetSafeHwnd()));
}

TEST_F(RibbonBarTest, EachButtonIssuesItsOwnCommandAndNoneIssues316)
{
    // Idle, with nothing read: the window's own handlers answer each button.
    auto click = [&](int button) { Click(Ribbon().GetSafeHwnd(), Centre(Button(button)->GetRect())); };
    // Open's file dialog is cancelled, so no scan starts.
    m_prompts.CancelNextFileDialog();
    click(0);  // Open: its file dialog, cancelled
    PumpPending();
    EXPECT_EQ(m_prompts.FileDialogs().size(), 1u);
    EXPECT_FALSE(m_frame->IsScanRunning());
    for (int button : {2, 3, 4}) {
        m_prompts.AnswerNextMessageBox(IDOK);
        click(button);  // Save and Log: nothing to write; Help: no help file here
        PumpPending();
    }
    // Save and Log have no data to write and report it; Help finds no help file here.
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{kNoFileText, kNoFileText, kHelpMissing}));
    EXPECT_TRUE(ClosingTheAboutBox([&] { click(5); })) << "About shows its box";
    // The application button has no command and no menu.
    Click(Ribbon().GetSafeHwnd(), Centre(Ribbon().GetItemRect({Kind::kAppButton})));
    PumpPending();

    // Busy, Stop asks; No leaves the flag as it was.
    CRunState::Current().SetBusy(1);
    IdleUpdate();
    m_prompts.AnswerNextMessageBox(IDNO);
    click(1);
    PumpPending();
    EXPECT_EQ(MessageTexts().back(), kStopQuestion);
    EXPECT_EQ(CRunState::Current().IsBusy(), 1);

    // The application button adds nothing to this list, and Stop comes last because it was clicked
    // only once busy.
    const std::vector<UINT> ids = {313, 315, 317, 322, 323, 314};
    EXPECT_EQ(m_received, ids);
    EXPECT_EQ(std::count(m_received.begin(), m_received.end(), 316u), 0);
}

// Pressing Open and releasing over Save issues no command from either button.
TEST_F(RibbonBarTest, PressingAndLeavingAButtonIssuesNothing)
{
    HWND ribbon = Ribbon().GetSafeHwnd();
    const POINT on = Centre(Button(0)->GetRect());
    const POINT off = Centre(Button(2)->GetRect());
    ::SendMessageW(ribbon, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(on));
    ::SendMessageW(ribbon, WM_MOUSEMOVE, MK_LBUTTON, PointParam(off));
    ::SendMessageW(ribbon, WM_LBUTTONUP, 0, PointParam(off));
    PumpPending();
    EXPECT_TRUE(m_received.empty());
}

TEST_F(RibbonBarTest, StopIsEnabledExactlyWhileBusy)
{
    auto enabled = [&] {
        std::vector<bool> states;
        for (int i = 0; i < 6; ++i) states.push_back(Button(i)->IsEnabled());
        return states;
    };
    // Idle, only Stop (index 1) is disabled.
    const std::vector<bool> idle = {true, false, true, true, true, true};
    const std::vector<bool> busy = {true, true, true, true, true, true};
    EXPECT_EQ(enabled(), idle);
    Click(Ribbon().GetSafeHwnd(), Centre(Button(1)->GetRect()));
    PumpPending();
    EXPECT_TRUE(m_received.empty()) << "a disabled button issues nothing";

    // The window's busy flag, as a command claims it; Stop's question
    // answered Yes ends the claim.
    {
        // Claimed busy, every button is enabled. Answering Yes to Stop's question clears the flag,
        // and the next update disables Stop again.
        CRunState::Current().ClaimBusy();
        IdleUpdate();
        EXPECT_EQ(enabled(), busy);
        m_prompts.AnswerNextMessageBox(IDYES);
        Click(Ribbon().GetSafeHwnd(), Centre(Button(1)->GetRect()));
        PumpPending();
        EXPECT_EQ(m_received, std::vector<UINT>{314});
        EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kStopQuestion});
        EXPECT_EQ(CRunState::Current().IsBusy(), 0) << "stopped";
        IdleUpdate();
        EXPECT_EQ(enabled(), idle);
    }
}

TEST_F(RibbonBarTest, IdleUpdateRepaintsOnlyAButtonWhoseStateChanged)
{
    // Painting and then validating leaves an empty update region to start from.
    HWND ribbon = Ribbon().GetSafeHwnd();
    ::UpdateWindow(ribbon);
    ::ValidateRect(ribbon, nullptr);
    IdleUpdate();
    RECT dirty;
    // GetUpdateRect with FALSE only reads the region and erases nothing.
    EXPECT_FALSE(::GetUpdateRect(ribbon, &dirty, FALSE)) << "nothing changed, nothing repainted";

    CRunState::Current().SetBusy(1);
    IdleUpdate();
    // Busy changes only Stop's state, so only its rectangle is invalidated.
    ASSERT_TRUE(::GetUpdateRect(ribbon, &dirty, FALSE));
    const RECT stop = Button(1)->GetRect();
    EXPECT_TRUE(::EqualRect(&dirty, &stop));
    ::UpdateWindow(ribbon);

    IdleUpdate();
    // The state is unchanged since the last update, so nothing is invalidated.
    EXPECT_FALSE(::GetUpdateRect(ribbon, &dirty, FALSE));
}

TEST_F(RibbonBarTest, ButtonsGoSmallAtTheWindowsMinimumAndLargeAgain)
{
    // The panel folds only below the narrowest the window gets (the
    // layout's own tests fold it): at the minimum every button shows.
    EXPECT_EQ(PanelBox().mode, Mode::kLarge);
    // The assertion confirms the frame really reached its minimum width, so the small layout is
    // checked at that width.
    SetWidth(MinimumWidth());
    RECT window;
    m_frame->GetWindowRect(&window);
    ASSERT_EQ(window.right - window.left, MinimumWidth());
    ASSERT_EQ(PanelBox().mode, Mode::kSmall);
    for (int i = 0; i < 6; ++i) {
        const RECT r = Button(i)->GetRect();
        // In the small mode every button is one small row high and ends within the ribbon's client
        // area.
        EXPECT_EQ(r.bottom - r.top, Ribbon().GetLayout().GetMetrics().smallRowHeight) << i;
        RECT bar;
        ::GetClientRect(Ribbon().GetSafeHwnd(), &bar);
        EXPECT_LE(r.right, bar.right) << "in sight: " << i;
    }
    // Small, Save still issues its command.
    m_prompts.AnswerNextMessageBox(IDOK);
    Click(Ribbon().GetSafeHwnd(), Centre(Button(2)->GetRect()));
    PumpPending();
    EXPECT_EQ(m_received, std::vector<UINT>{315});
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kNoFileText});
    SetWidth(900);
    EXPECT_EQ(PanelBox().mode, Mode::kLarge);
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

    // At the window's minimum, the tips follow the small buttons.
    SetWidth(MinimumWidth());
    ASSERT_EQ(PanelBox().mode, Mode::kSmall);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tipAt(Centre(Button(i)->GetRect())), expected[i]) << i;
}

TEST_F(RibbonBarTest, AltShowsKeyTipsAndTheKeyboardRunsAButton)
{
    HWND frame = m_frame->GetSafeHwnd();
    ::SendMessageW(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);  // Alt pressed and released
    ASSERT_TRUE(Ribbon().IsKeyTipMode());
    // Key-tip mode moves the keyboard focus to the ribbon.
    EXPECT_EQ(::GetFocus(), Ribbon().GetSafeHwnd());
    // Alt goes to the window's menu, as in any window with one: its first
    // item, beside the application button.
    const int firstMenu = Ribbon().GetMenuStrip().GetLayout().First();
    EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kMenuItem, -1, firstMenu}));

    // Right past the menu's four items: Open (Stop is disabled and
    // skipped), right again: Save.
    for (int i = 0; i < 4; ++i) ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kButton, 0, 0}));
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(Ribbon().GetFocusItem(), (kit::RibbonLayout::Hit{Kind::kButton, 0, 2}));
    m_prompts.AnswerNextMessageBox(IDOK);
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
    PumpPending();
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
    EXPECT_EQ(m_received, std::vector<UINT>{315});
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kNoFileText}) << "the window's Save ran";

    // f goes to the application button, which has nothing to open.
    ::SendMessageW(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);
    ASSERT_TRUE(Ribbon().IsKeyTipMode());
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_CHAR, L'f', 0);
    PumpPending();
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
    EXPECT_EQ(m_received, std::vector<UINT>{315});

    // Escape leaves.
    ::SendMessageW(frame, WM_SYSCOMMAND, SC_KEYMENU, 0);
    ::SendMessageW(Ribbon().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(Ribbon().IsKeyTipMode());
}

TEST_F(RibbonBarTest, RepaintsAndNarrowingLeaveNoGdiObjectBehind)
{
    HWND ribbon = Ribbon().GetSafeHwnd();
    // The tool tip would show, at its own time, with objects of its own.
    ::SendMessageW(Ribbon().GetToolTipCtrl(), TTM_ACTIVATE, FALSE, 0);
    // Each round repaints 150 times across the six buttons. The busy flag is set at i = 0, 50 and
    // 100, to 0, 1 and 0, so Stop's state changes. The round then narrows to the minimum and
    // widens again.
    auto round = [&] {
        SetWidth(900);
        for (int i = 0; i < 150; ++i) {
            const RECT r = Button(i % 6)->GetRect();
            ::SendMessageW(ribbon, WM_MOUSEMOVE, 0, PointParam(Centre(r)));
            ::RedrawWindow(ribbon, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            if (i % 50 == 0) {
                CRunState::Current().SetBusy((i / 50) % 2);
                IdleUpdate();
            }
        }
        SetWidth(MinimumWidth());
        SetWidth(900);
        PumpPending();
    };
    round();  // what is made once (fonts, buffers) is made here
    // The snapshot is taken after the first round, so only what the next two rounds leave is
    // counted.
    const GuiLeakCheck leaks;
    round();
    round();
    leaks.Expect(0, 0, "two rounds of the ribbon");
}

TEST_F(RibbonBarTest, RightClickShowsNoMenuAndDoesNotReachTheFrame)
{
    // A right press and release on Open, then a context-menu request at the same point in screen
    // coordinates.
    HWND ribbon = Ribbon().GetSafeHwnd();
    const POINT pt = Centre(Button(0)->GetRect());
    ::SendMessageW(ribbon, WM_RBUTTONDOWN, MK_RBUTTON, PointParam(pt));
    ::SendMessageW(ribbon, WM_RBUTTONUP, 0, PointParam(pt));
    POINT screen = pt;
    ::ClientToScreen(ribbon, &screen);
    ::SendMessageW(ribbon, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(ribbon), PointParam(screen));
    PumpPending();
    // No WM_COMMAND reached the frame.
    EXPECT_EQ(m_received.size(), 0);
    EXPECT_TRUE(m_received.empty());
}

}  // namespace
