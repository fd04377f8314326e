// Shows the program's ribbon in a frame for screenshots, or prints its
// figures: the time a resize takes to lay out and repaint the ribbon, and the
// GDI and USER objects before and after many repaints.
//
//   ribbon_demo shot WIDTH|full|small|folded [busy] [keytips] [popup] [menu] [max] [hover=N] [seconds=S]
//   ribbon_demo figures
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "RibbonTestFrame.h"
#include "app/RunState.h"

namespace {

using Kind = kit::RibbonLayout::HitKind;

// Milliseconds from the performance counter. The frequency is read once, at the first call. Only
// differences between two calls mean anything.
double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Takes the times by value because it sorts them. The median is the element at n/2, and p95 is at
// n * 95 / 100: for the 560 ribbon times that is index 532, for 140 frame times index 133.
void PrintTimes(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    std::printf("%-44s n=%zu  mean %.3f ms  median %.3f ms  p95 %.3f ms  max %.3f ms\n", what, times.size(),
                sum / static_cast<double>(times.size()), times[times.size() / 2], times[times.size() * 95 / 100],
                times.back());
}

// args[0] is the program and args[1] is "shot". args[2] is the size, and every later argument is a
// flag in any order.
int Shot(const std::vector<std::wstring>& args)
{
    const std::wstring size = args.size() > 2 ? args[2] : L"full";
    // A number is kept at 60 or more. small and folded read as 0 by _wtoi, so the frame starts at
    // 60 and is narrowed from 900 below.
    const int width = size == L"full" ? 900 : std::max(60, _wtoi(size.c_str()));
    bool busy = false, keyTips = false, popup = false, menu = false, maximise = false;
    int hover = -1;
    int seconds = 6;
    for (std::size_t i = 3; i < args.size(); ++i) {
        if (args[i] == L"busy") busy = true;
        if (args[i] == L"keytips") keyTips = true;
        if (args[i] == L"popup") popup = true;
        if (args[i] == L"menu") menu = true;
        if (args[i] == L"max") maximise = true;
        // rfind(prefix, 0) == 0 tests that the argument starts with the prefix; the number after
        // it is read, so hover=2 picks button 2. Unknown arguments are ignored.
        if (args[i].rfind(L"hover=", 0) == 0) hover = _wtoi(args[i].c_str() + 6);
        if (args[i].rfind(L"seconds=", 0) == 0) seconds = _wtoi(args[i].c_str() + 8);
    }
    CRibbonTestFrame frame;
    if (!frame.Create(width, 360)) return 1;
    // The widest frame at which the panel takes the size asked for.
    const auto wanted = size == L"small" ? kit::RibbonLayout::PanelMode::kSmall : kit::RibbonLayout::PanelMode::kFolded;
    if (size == L"small" || size == L"folded") {
        // Narrows 2 pixels at a time from 900 and stops at the first width in the wanted mode. If
        // none is found, the frame is left 62 wide.
        for (int w = 900; w > 60; w -= 2) {
            frame.SetWidth(w);
            if (frame.m_ribbonBar.GetLayout().GetPanels().at(0).mode == wanted) break;
        }
    }
    // The menu is loaded by numeric resource ID from the program's own module.
    if (menu) ::SetMenu(frame.GetSafeHwnd(), ::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)));
    if (maximise) frame.ShowWindow(SW_MAXIMIZE);
    CRunState::Current().SetBusy(busy ? 1 : 0);
    // Applies the busy flag to Stop before anything is shown.
    frame.IdleUpdate();
    kit::RibbonBar& ribbon = frame.m_ribbonBar;
    // The message an Alt press and release brings, so the key tips show as in use.
    if (keyTips) ::SendMessageW(frame.GetSafeHwnd(), WM_SYSCOMMAND, SC_KEYMENU, 0);
    if (popup) ribbon.OpenPanelPopup(0);
    // The mouse stays where the last run left it: away, unless it hovers.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    // The sent move puts the ribbon's hover on button hover. The real cursor is then placed on the
    // same centre, converted to screen coordinates.
    if (hover >= 0) {
        kit::RibbonButton* button = ribbon.GetActiveCategory()->GetPanel(0)->GetElement(hover);
        RECT r = button->GetRect();
        POINT pt = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::SendMessageW(ribbon.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        ::ClientToScreen(ribbon.GetSafeHwnd(), &pt);
        ::SetCursorPos(pt.x, pt.y);
    }
    // Keeps the window alive and painted for the given seconds. Unsigned subtraction of tick
    // counts stays right across a wrap of the counter.
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < static_cast<DWORD>(seconds) * 1000) {
        PumpMessages();
        ::Sleep(10);
    }
    if (popup) ribbon.ClosePanelPopup();
    frame.DestroyWindow();
    PumpMessages();
    return 0;
}

int Figures()
{
    CRibbonTestFrame frame;
    if (!frame.Create(900, 400)) return 1;
    frame.IdleUpdate();
    PumpMessages();
    kit::RibbonBar& ribbon = frame.m_ribbonBar;
    HWND bar = ribbon.GetSafeHwnd();
    // One height, computed for width 0, is used for the ribbon alone at every width.
    const int height = ribbon.CalcHeight(0);

    // The ribbon alone: a new width, laid out and painted at once.
    const int widths[] = {880, 760, 600, 420, 300, 240, 180, 140, 100, 80, 160, 320, 640, 900};
    std::vector<double> ribbonTimes;
    for (int round = 0; round < 40; ++round) {
        for (int w : widths) {
            const double t0 = Now();
            ::SetWindowPos(bar, nullptr, 0, 0, w, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            ::UpdateWindow(bar);
            ribbonTimes.push_back(Now() - t0);
        }
    }
    PrintTimes("ribbon resize: layout + repaint", ribbonTimes);

    // Through the frame, as a user's drag does: the frame lays out its bars.
    std::vector<double> frameTimes;
    for (int round = 0; round < 10; ++round) {
        for (int w : widths) {
            const double t0 = Now();
            // Here the frame is resized, and it lays out its bars before the ribbon is painted;
            // the frame is 16 wider than each ribbon width used above.
            frame.SetWindowPos(nullptr, 0, 0, w + 16, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            ::UpdateWindow(bar);
            frameTimes.push_back(Now() - t0);
        }
    }
    PrintTimes("frame resize: frame layout + ribbon repaint", frameTimes);
    // Back to 900 so the idle and repaint figures start from large buttons.
    frame.SetWindowPos(nullptr, 0, 0, 900, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();

    // Idle updates with nothing to change.
    std::vector<double> idleTimes;
    for (int i = 0; i < 1000; ++i) {
        const double t0 = Now();
        frame.IdleUpdate();
        idleTimes.push_back(Now() - t0);
    }
    PrintTimes("idle command update, nothing changed", idleTimes);

    // Objects across 1,000 repaints, with hover, Stop's state, a folded
    // panel and its drop-down changing on the way.
    HANDLE process = ::GetCurrentProcess();
    // repaint(i) hovers button i % 6, toggles Stop at every multiple of 50 and repaints the whole
    // bar at once.
    auto repaint = [&](int i) {
        kit::RibbonButton* button = ribbon.GetActiveCategory()->GetPanel(0)->GetElement(i % 6);
        const RECT r = button->GetRect();
        ::SendMessageW(bar, WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        if (i % 50 == 0) {
            CRunState::Current().SetBusy((i / 50) % 2);
            frame.IdleUpdate();
        }
        ::RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    };
    // Twenty warm-up repaints, so objects made once are counted before the baseline.
    for (int i = 0; i < 20; ++i) repaint(i);  // caches filled
    PumpMessages();
    // The counter itself, checked: ten brushes more are ten objects more.
    const DWORD countBefore = CountGdiObjects();
    HBRUSH brushes[10];
    for (HBRUSH& brush : brushes) brush = ::CreateSolidBrush(RGB(1, 2, 3));
    const DWORD countWithTen = CountGdiObjects();
    for (HBRUSH brush : brushes) ::DeleteObject(brush);
    std::printf("GDI object count: %lu, with ten brushes more %lu (GetGuiResources: %lu)\n", countBefore,
                countWithTen, ::GetGuiResources(process, GR_GDIOBJECTS));

    const DWORD gdiBefore = CountGdiObjects();
    std::vector<double> paintTimes;
    for (int i = 0; i < 1000; ++i) {
        const double t0 = Now();
        repaint(i);
        paintTimes.push_back(Now() - t0);
    }
    PumpMessages();
    const DWORD gdiAfter = CountGdiObjects();
    PrintTimes("full ribbon repaint (with a hover change)", paintTimes);
    std::printf("GDI objects: %lu before, %lu after 1,000 repaints\n", gdiBefore, gdiAfter);

    // Layouts, folding and drop-downs on the way.
    const DWORD gdiBeforeFolding = CountGdiObjects();
    // Even rounds go to 140 with a drop-down opened and closed, odd rounds to 600. With 20
    // repaints each, the 50 rounds make 1,000 repaints.
    for (int i = 0; i < 50; ++i) {
        frame.SetWidth(i % 2 ? 600 : 140);
        if (i % 2 == 0) {
            ribbon.OpenPanelPopup(0);
            ::UpdateWindow(ribbon.GetPanelPopup());
            ribbon.ClosePanelPopup();
        }
        for (int j = 0; j < 20; ++j) repaint(j);
    }
    PumpMessages();
    std::printf("GDI objects: %lu before, %lu after 50 resizes, 25 drop-downs and 1,000 repaints\n",
                gdiBeforeFolding, CountGdiObjects());

    // Back to idle before the frame goes, so the shared run state is left as it was found.
    CRunState::Current().SetBusy(0);
    frame.DestroyWindow();
    PumpMessages();
    return 0;
}

}  // namespace

int main()
{
    int argc = 0;
    // Split as the shell splits command lines; args[0] is the program.
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    std::vector<std::wstring> args(argv, argv + argc);
    ::LocalFree(argv);
    if (args.size() > 1 && args[1] == L"figures") return Figures();
    if (args.size() > 1 && args[1] == L"shot") return Shot(args);
    std::printf("usage: ribbon_demo shot WIDTH|full|small|folded [busy] [keytips] [popup] [menu] [max] [hover=N] [seconds=S]\n"
                "       ribbon_demo figures\n");
    // 2 for an unknown or missing command, after the usage line.
    return 2;
}
