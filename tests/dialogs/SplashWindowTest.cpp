// The splash window in this process under Wine. Wine shows no fade, so the
// fades are checked through the calls made to the animation entry.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <vector>

#include "dialogs/SplashScreenEx.h"
#include "fw/WinApp.h"
#include "res/resource.h"
#include "support/GuiResources.h"
#include "support/SplashPlacementCheck.h"
#include "support/WindowPixels.h"

namespace {

// Holds one call made to the animation entry: the window, the duration in milliseconds and the
// flags.
struct AnimateCall {
    HWND hwnd;
    DWORD ms;
    DWORD flags;
};
// These are globals because RecordAnimate is reached through a plain function pointer with no
// context; SetUp clears them for each test.
std::vector<AnimateCall> g_animateCalls;
// Counts TestSplash destructions, which follow the splash's window going, since no test deletes a
// splash itself.
int g_deleted = 0;

// Records the fade and does what Wine's AnimateWindow does: show without
// activating, or hide.
BOOL WINAPI RecordAnimate(HWND hwnd, DWORD ms, DWORD flags)
{
    g_animateCalls.push_back({hwnd, ms, flags});
    ::ShowWindow(hwnd, (flags & AW_HIDE) ? SW_HIDE : SW_SHOWNA);
    return TRUE;
}

// Swaps the animation entry for RecordAnimate, or for null to test the plain path, and exposes the
// computed position.
class TestSplash : public CSplashScreenEx {
public:
    explicit TestSplash(bool withAnimation = true)
    {
        EXPECT_NE(m_pfnAnimateWindow, nullptr) << "USER32 offers AnimateWindow";
        m_pfnAnimateWindow = withAnimation ? &RecordAnimate : nullptr;
    }
    ~TestSplash() override { ++g_deleted; }
    // Every read of the picture's pixels gives nothing, as a failed read does.
    void FailPixelReads()
    {
        m_pfnReadPixels = [](HDC, HBITMAP, int, int) { return SplashPixelGrid{}; };
    }
    int X() const { return m_nxPos; }
    int Y() const { return m_nyPos; }
};

class SplashWindowTest : public ::testing::Test {
protected:
    // The owner sits at 100, 50 and is 800 x 600, the same rectangle the region test's expected
    // position is worked out from.
    void SetUp() override
    {
        g_animateCalls.clear();
        g_deleted = 0;
        const wchar_t* cls = fw::Wnd::RegisterWndClass(CS_DBLCLKS);
        ASSERT_TRUE(m_owner.CreateEx(0, cls, L"Owner", WS_OVERLAPPEDWINDOW, 100, 50, 800, 600, nullptr, nullptr));
    }
    // Most tests destroy the owner themselves, which takes any owned splash and its object with
    // it; this step catches the rest.
    void TearDown() override
    {
        if (m_owner.IsWindow())
            m_owner.DestroyWindow();
    }

    // Dispatches only what is already queued and returns at once.
    static void Pump()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // Waits up to 10 ms at a time for any message and pumps it, until the window is destroyed or
    // timeoutMs passes. Unsigned subtraction keeps the elapsed time right across a tick-count
    // wrap.
    static bool PumpUntilGone(HWND hwnd, DWORD timeoutMs)
    {
        const DWORD start = ::GetTickCount();
        while (::IsWindow(hwnd)) {
            if (::GetTickCount() - start > timeoutMs)
                return false;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            Pump();
        }
        return true;
    }
    // A splash made as the main window makes it, with the given style.
    TestSplash* Make(DWORD style, DWORD timeout = 2000, bool withAnimation = true, const wchar_t* text = nullptr)
    {
        auto* splash = new TestSplash(withAnimation);
        EXPECT_TRUE(splash->Create(&m_owner, text, timeout, style));
        EXPECT_TRUE(splash->SetSplashBitmap(IDB_SPLASH, 255, 0, 255));
        return splash;
    }

    fw::Wnd m_owner;
};

// Create alone gives a hidden, untitled popup of zero width. The extended style 0x88 is exactly
// WS_EX_TOPMOST with WS_EX_TOOLWINDOW, and WS_CLIPSIBLINGS is masked out of the style check.
TEST_F(SplashWindowTest, CreatesAHiddenOwnedTopMostToolPopupOfItsClass)
{
    auto* splash = new TestSplash;
    ASSERT_TRUE(splash->Create(&m_owner, nullptr, 2000, 15));
    const HWND hwnd = splash->GetSafeHwnd();
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    EXPECT_STREQ(name, L"SplashScreenExClass");
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_STYLE)) & ~WS_CLIPSIBLINGS, WS_POPUP);
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(hwnd, GWL_EXSTYLE)), 0x88u);
    EXPECT_EQ(::GetWindow(hwnd, GW_OWNER), m_owner.GetSafeHwnd());
    EXPECT_EQ(::GetWindowTextLengthW(hwnd), 0);
    RECT r;
    ::GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_FALSE(::IsWindowVisible(hwnd));

    // Gone with its owner, the object with it.
    m_owner.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(g_deleted, 1);
}

TEST_F(SplashWindowTest, ItsOwnRegistrationGivesTheClassItsStyle)
{
    // The first splash of a process registers the class: the drop shadow only
    // with its bit. Unregistered first, whichever test ran before.
    const struct {
        DWORD splashStyle;
        UINT classStyle;
    } cases[] = {{15, 0x20808u}, {SPLASH_CENTER_SCREEN, 0x808u}};
    // A class cannot be unregistered while a window of it exists, so each round destroys its
    // splash before the next round unregisters.
    for (const auto& c : cases) {
        ::UnregisterClassW(L"SplashScreenExClass", ::GetModuleHandleW(nullptr));
        auto* splash = new TestSplash;
        ASSERT_TRUE(splash->Create(&m_owner, nullptr, 2000, c.splashStyle));
        WNDCLASSEXW wc = {sizeof wc};
        ASSERT_TRUE(::GetClassInfoExW(::GetModuleHandleW(nullptr), L"SplashScreenExClass", &wc));
        EXPECT_EQ(wc.style, c.classStyle) << "save bits, double clicks, shadow: " << c.splashStyle;
        EXPECT_EQ(wc.hbrBackground, ::GetSysColorBrush(COLOR_WINDOW));
        ::DestroyWindow(splash->GetSafeHwnd());
    }
}

// Style 15 fades in with exactly one call, 500 ms with AW_BLEND alone. RecordAnimate shows with
// SW_SHOWNA, so the splash must not become active.
TEST_F(SplashWindowTest, ShowsTheWholePictureCentredOnTheScreenAfterItsFadeIn)
{
    TestSplash* splash = Make(15);
    const HWND hwnd = splash->GetSafeHwnd();
    splash->ShowSplash();
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    // Bitmap 347 has no magenta pixel: the region is the whole picture.
    EXPECT_EQ(WholeCentredSplashFault(hwnd), "");
    ASSERT_EQ(g_animateCalls.size(), 1u);
    EXPECT_EQ(g_animateCalls[0].hwnd, hwnd);
    EXPECT_EQ(g_animateCalls[0].ms, 500u);
    EXPECT_EQ(g_animateCalls[0].flags, static_cast<DWORD>(AW_BLEND));
    EXPECT_NE(::GetActiveWindow(), hwnd) << "the fade does not activate";
    m_owner.DestroyWindow();
}

// With a 300 ms time-out the window must be gone within 5 s but not before 250 ms, which allows
// for tick granularity. The second recorded call is the 200 ms fade out.
TEST_F(SplashWindowTest, TimeOutFadesOutAndDeletesTheObject)
{
    TestSplash* splash = Make(15, 300);
    const HWND hwnd = splash->GetSafeHwnd();
    splash->ShowSplash();
    const DWORD start = ::GetTickCount();
    ASSERT_TRUE(PumpUntilGone(hwnd, 5000));
    EXPECT_GE(::GetTickCount() - start, 250u);
    EXPECT_EQ(g_deleted, 1);
    ASSERT_EQ(g_animateCalls.size(), 2u);
    EXPECT_EQ(g_animateCalls[1].ms, 200u);
    EXPECT_EQ(g_animateCalls[1].flags, 0x90000u) << "AW_HIDE | AW_BLEND";
}

// The first case has no fade bit but keeps the recorder in place; the second has the fade bits but
// no entry. The WM_TIMER sent directly destroys the window before SendMessage returns.
TEST_F(SplashWindowTest, WithoutTheFadeBitsOrTheEntryItShowsAndHidesPlainly)
{
    struct Case {
        DWORD style;
        bool withAnimation;
    } cases[] = {{SPLASH_CENTER_SCREEN, true}, {15, false}};
    for (const Case& c : cases) {
        g_animateCalls.clear();
        g_deleted = 0;
        TestSplash* splash = Make(c.style, 2000, c.withAnimation);
        const HWND hwnd = splash->GetSafeHwnd();
        splash->ShowSplash();
        EXPECT_TRUE(::IsWindowVisible(hwnd));
        ::SendMessageW(hwnd, WM_TIMER, 0, 0);
        EXPECT_FALSE(::IsWindow(hwnd));
        EXPECT_EQ(g_deleted, 1);
        // Without the entry the fade's null pointer must never be called:
        // the plain show and hide above are the check.
        if (c.withAnimation)
            EXPECT_TRUE(g_animateCalls.empty()) << c.style;
    }
}

// A time-out of 0 sets no timer, yet a WM_TIMER of any id still ends the splash. With 2000 the
// timer under IDT_SPLASH_TIMEOUT exists, as KillTimer's success shows.
TEST_F(SplashWindowTest, AnyTimerHidesItAndTimeOutZeroStartsNone)
{
    TestSplash* splash = Make(15, 0);
    const HWND hwnd = splash->GetSafeHwnd();
    splash->ShowSplash();
    EXPECT_FALSE(::KillTimer(hwnd, IDT_SPLASH_TIMEOUT)) << "no timer with time-out 0";
    ::SendMessageW(hwnd, WM_TIMER, 77, 0);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(g_deleted, 1);

    splash = Make(15, 2000);
    splash->ShowSplash();
    EXPECT_TRUE(::KillTimer(splash->GetSafeHwnd(), IDT_SPLASH_TIMEOUT)) << "timer 0 runs";
    m_owner.DestroyWindow();
}

TEST_F(SplashWindowTest, InputPressesHideItOnlyWithTheInputBit)
{
    fw::WinApp app;  // the message loop's pre-translation
    const UINT presses[] = {WM_KEYDOWN, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN,
                            WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    // Each press gets a fresh splash, since a hiding press destroys it. Sent to the owner, the
    // press changes nothing. Key up, mouse move and double click pass through unconsumed. The
    // press sent to the splash is consumed and ends it.
    for (UINT press : presses) {
        g_deleted = 0;
        TestSplash* splash = Make(15 | SPLASH_HIDE_ON_INPUT);
        HWND hwnd = splash->GetSafeHwnd();
        splash->ShowSplash();
        MSG toOwner = {m_owner.GetSafeHwnd(), press, 0, 0, 0, {0, 0}};
        app.PreTranslateMessage(&toOwner);
        EXPECT_TRUE(::IsWindow(hwnd)) << "input to another window: " << press;
        MSG other = {hwnd, WM_KEYUP, 0, 0, 0, {0, 0}};
        MSG move = {hwnd, WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
        MSG dbl = {hwnd, WM_LBUTTONDBLCLK, 0, 0, 0, {0, 0}};
        EXPECT_FALSE(app.PreTranslateMessage(&other));
        EXPECT_FALSE(app.PreTranslateMessage(&move));
        EXPECT_FALSE(app.PreTranslateMessage(&dbl));
        EXPECT_TRUE(::IsWindow(hwnd));
        MSG msg = {hwnd, press, 0, 0, 0, {0, 0}};
        EXPECT_TRUE(app.PreTranslateMessage(&msg)) << press;
        EXPECT_FALSE(::IsWindow(hwnd)) << press;
        EXPECT_EQ(g_deleted, 1);
    }

    // Without SPLASH_HIDE_ON_INPUT, the splash's own PreTranslateMessage consumes no press.
    TestSplash* splash = Make(15);
    const HWND hwnd = splash->GetSafeHwnd();
    splash->ShowSplash();
    for (UINT press : presses) {
        MSG msg = {hwnd, press, 0, 0, 0, {0, 0}};
        EXPECT_FALSE(splash->PreTranslateMessage(&msg)) << press;
    }
    EXPECT_TRUE(::IsWindow(hwnd)) << "without the bit input passes";
    m_owner.DestroyWindow();
}

TEST_F(SplashWindowTest, RegionLeavesOutExactlyTheKeyPixels)
{
    // Bitmap 350 is drawn on magenta.
    auto* splash = new TestSplash;
    ASSERT_TRUE(splash->Create(&m_owner, nullptr, 2000, SPLASH_CENTER_PARENT));
    ASSERT_TRUE(splash->SetSplashBitmap(IDB_TREE_IMAGES, 255, 0, 255));
    const HWND hwnd = splash->GetSafeHwnd();
    // Centred on the owner (100, 50, 900, 650); the picture is 48 x 16.
    EXPECT_EQ(splash->X(), 100 + (800 - 48) / 2);
    EXPECT_EQ(splash->Y(), 50 + (600 - 16) / 2);

    HBITMAP picture = static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_TREE_IMAGES),
                                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(picture, nullptr);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, picture);
    // GetWindowRgn copies into an existing region, so an empty one is made to receive it.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(::GetWindowRgn(hwnd, region), COMPLEXREGION);
    int keyPixels = 0;
    // Every pixel, read back from a DIB section of the same resource, must lie outside the region
    // exactly when it matches the key.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool key = ::GetPixel(dc, x, y) == RGB(255, 0, 255);
            keyPixels += key;
            EXPECT_EQ(::PtInRegion(region, x, y) != FALSE, !key) << x << "," << y;
        }
    EXPECT_GT(keyPixels, 0);
    ::DeleteObject(region);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(picture);

    // No transparent colour: no region; a missing bitmap: false, size kept.
    EXPECT_TRUE(splash->SetSplashBitmap(IDB_TREE_IMAGES, 255, -1, 255));
    EXPECT_FALSE(splash->SetSplashBitmap(9999, 255, 0, 255));
    ::SetWindowRgn(hwnd, nullptr, FALSE);
    region = ::CreateRectRgn(0, 0, 0, 0);
    // The region was cleared just above, so ERROR below shows that this call, with no transparent
    // colour, sets none.
    EXPECT_TRUE(splash->SetSplashBitmap(IDB_TREE_IMAGES, -1, 0, 255));
    EXPECT_EQ(::GetWindowRgn(hwnd, region), ERROR);
    ::DeleteObject(region);
    m_owner.DestroyWindow();
}

TEST_F(SplashWindowTest, UnreadablePixelsLeaveTheWindowRectangular)
{
    auto* splash = new TestSplash;
    splash->FailPixelReads();
    ASSERT_TRUE(splash->Create(&m_owner, nullptr, 2000, 15));
    EXPECT_TRUE(splash->SetSplashBitmap(IDB_SPLASH, 255, 0, 255));
    const HWND hwnd = splash->GetSafeHwnd();
    splash->ShowSplash();
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    // No region at all: an empty one would hide the whole window.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetWindowRgn(hwnd, region), ERROR);
    ::DeleteObject(region);
    RECT r = {};
    ::GetWindowRect(hwnd, &r);
    // IDB_SPLASH still sizes the window to 500 x 280, though no region is set.
    EXPECT_EQ(r.right - r.left, 500);
    EXPECT_EQ(r.bottom - r.top, 280);
    m_owner.DestroyWindow();
}

TEST_F(SplashWindowTest, PrintsTheBitmapAndItsText)
{
    // Every other column of every fourth row.
    auto snapshot = [](HWND hwnd, std::vector<COLORREF>* pixels) {
        // Both sends check the painting handlers' return values on a memory DC; the pixels
        // compared come from PrintedPixels. 70 rows of 250 samples give 17500 values.
        HDC dc = ::CreateCompatibleDC(nullptr);
        EXPECT_EQ(::SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT), 1);
        EXPECT_NE(::SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
        ::DeleteDC(dc);
        const Pixels printed = PrintedPixels(hwnd, 500, 280);
        pixels->clear();
        for (int y = 0; y < 280; y += 4)
            for (int x = 0; x < 500; x += 2)
                pixels->push_back(printed.At(x, y));
    };
    TestSplash* plain = Make(15);
    TestSplash* withText = Make(15, 2000, true, L"Loading the workbench, please wait");
    std::vector<COLORREF> a, b;
    snapshot(plain->GetSafeHwnd(), &a);
    snapshot(withText->GetSafeHwnd(), &b);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a, b) << "the text is drawn";
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differing += a[i] != b[i];
    // At most 874 of the 17500 samples may differ.
    EXPECT_LT(differing, static_cast<int>(a.size()) / 20) << "only where the text goes";
    // The picture itself: not the window's background.
    int white = 0;
    for (COLORREF c : a)
        white += c == RGB(255, 255, 255);
    EXPECT_LT(white, static_cast<int>(a.size()) / 2);
    m_owner.DestroyWindow();
}

TEST_F(SplashWindowTest, FiftySplashesLeaveNoWindowOrGdiObjectBehind)
{
    // Each round shows a splash, ends it through its time-out timer message, and pumps whatever
    // remains queued.
    auto round = [&] {
        TestSplash* splash = Make(15, 2000);
        const HWND hwnd = splash->GetSafeHwnd();
        splash->ShowSplash();
        ::UpdateWindow(hwnd);
        ::SendMessageW(hwnd, WM_TIMER, IDT_SPLASH_TIMEOUT, 0);
        Pump();
    };
    // One round runs before the baseline, so that one-time costs such as registering the class are
    // not taken for a leak.
    round();
    const GuiLeakCheck leaks;
    g_deleted = 0;
    for (int i = 0; i < 50; ++i)
        round();
    EXPECT_EQ(g_deleted, 50);
    // A leak grows with every splash: 50 or more.
    leaks.Expect(9, 0, "50 splashes");
}

}  // namespace
