/*
 * Builds a frame window laid out like the program's main window so that pane tests can measure it.
 * Build registers the common controls, creates the frame, shows it and pumps messages. During
 * creation, OnCreate makes the view, StandInRibbon, the status bar, both docked panes and the
 * caption bar, in that order, and then lays them out once. StandInRibbon paints a tab strip over a
 * gradient body, and TestStatusBar moves its progress control on every resize. Pump and
 * RectInParent let a test wait for layout and then read child positions relative to their parent.
 */
#include "TestFrame.h"

#include <commctrl.h>

#include "fw/StdIds.h"
#include "kit/DockingMode.h"
#include "kit/VisualManager.h"

namespace panes_test {

FW_BEGIN_MESSAGE_MAP(StandInRibbon, kit::ControlBar)
    FW_ON_WM_PAINT()
    FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

bool StandInRibbon::Create(fw::Wnd* parent)
{
    // The rectangle is left empty for later layout; the header's CalcHeight reports kHeight (60)
    // as the bar's height.
    RECT r = {0, 0, 0, 0};
    if (!fw::Wnd::Create(fw::Wnd::RegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW)), L"", WS_CHILD | WS_VISIBLE, r,
                         parent, 0xE806)) {
        // Returning here skips RegisterWithFrame, so a bar whose window failed to be created is
        // never registered.
        return false;
    }
    RegisterWithFrame(kit::DockSide::kTop);
    return true;
}

void StandInRibbon::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    kit::VisualManager& vm = kit::VisualManager::Instance();
    RECT tabs = client;
    // Traced for a 60-pixel client: the tabs cover rows 0 to 21, the body rows 22 to 59, and the
    // border line row 59; the line is filled last, so it overwrites the gradient's final row.
    tabs.bottom = tabs.top + 22;
    kit::VisualManager::FillSolid(dc, tabs, vm.GetColour(kit::Colour::kFrameFace));
    RECT body = client;
    body.top = tabs.bottom;
    kit::VisualManager::FillGradient(dc, body, vm.GetColour(kit::Colour::kBarFaceTop),
                                     vm.GetColour(kit::Colour::kBarFaceBottom));
    RECT line = {client.left, client.bottom - 1, client.right, client.bottom};
    kit::VisualManager::FillSolid(dc, line, vm.GetColour(kit::Colour::kBarBorder));
    ::EndPaint(m_hWnd, &ps);
}

FW_BEGIN_MESSAGE_MAP(TestStatusBar, kit::RibbonStatusBar)
    FW_ON_WM_CREATE()
    FW_ON_WM_SIZE()
    FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

int TestStatusBar::OnCreate(CREATESTRUCTW* cs)
{
    // The base bar is created first; if it fails, -1 is passed on and the progress control is
    // never made.
    if (kit::RibbonStatusBar::OnCreate(cs) == -1) {
        return -1;
    }
    RECT empty = {0, 0, 0, 0};
    m_progress.Create(WS_CHILD | WS_VISIBLE, empty, this, 337);
    m_progress.SetGlass(true);
    return 0;
}

void TestStatusBar::OnSize(UINT type, int cx, int cy)
{
    kit::RibbonStatusBar::OnSize(type, cx, cy);
    // WM_SIZE can arrive before OnCreate has made the progress control, so the control is moved
    // only once its window exists.
    if (m_progress.m_hWnd) {
        // For cx = 800 this is (270, 3, 550, 20), which is 280 pixels wide and 17 high; below cx =
        // 520 the right edge falls left of the left edge.
        RECT r = {270, 3, cx - 250, 20};
        m_progress.MoveWindow(r, TRUE);
    }
}

FW_BEGIN_MESSAGE_MAP(TestFrame, kit::FrameWnd)
    FW_ON_WM_CREATE()
    FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

bool TestFrame::Build(int width, int height)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, 0xFF};
    ::InitCommonControlsEx(&icc);
    // OnCreate runs inside CreateEx; an OnCreate result of -1 makes creation fail, and Build then
    // returns false.
    if (!CreateEx(0, nullptr, L"Nestorel", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr)) {
        return false;
    }
    // The frame is shown and then pumped, so its first size, layout and paint messages are handled
    // before a test reads any rectangle.
    ShowWindow(SW_SHOW);
    Pump();
    return true;
}

int TestFrame::OnCreate(CREATESTRUCTW* cs)
{
    // Every failure below returns -1, which makes the frame's creation fail as a whole.
    if (kit::FrameWnd::OnCreate(cs) == -1) {
        return -1;
    }
    RECT none = {0, 0, 0, 0};
    const wchar_t* viewClass =
        fw::Wnd::RegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (!m_view.CreateEx(WS_EX_CLIENTEDGE, viewClass, L"", WS_CHILD | WS_VISIBLE, none, this, fw::kIdwPaneFirst)) {
        return -1;
    }
    m_ribbon.Create(this);

    if (!m_statusBar.Create(this, 0x50008200, 0xE801)) {
        return -1;
    }
    m_statusBar.AddElement(new kit::RibbonStatusBarPane(120, L"Nestorel", true), L"Nestorel", true);

    // The docking mode and the frame's EnableDocking calls come before any pane is passed to
    // DockPane.
    SetDockingMode(kit::kDockSmart);
    EnableDocking(0xE000);
    EnableDocking(0x1000);

    RECT fileRect = {0, 0, 200, 200};
    if (!m_fileView.Create(L"Folder List", this, fileRect, true, 311, 0x50C01400, 0x40, 4)) {
        return -1;
    }
    m_fileView.RemoveCaptionButtons();
    m_fileView.EnableDocking(0x1000);
    DockPane(&m_fileView);

    RECT outputRect = {0, 0, 100, 100};
    if (!m_outputWnd.Create(L" ", this, outputRect, true, 324, 0x52008208, 0x40, 4)) {
        return -1;
    }
    m_outputWnd.RemoveCaptionButtons();
    m_outputWnd.EnableDocking(0xF000);
    DockPane(&m_outputWnd);
    m_outputWnd.EnableGripper(false);

    if (!m_captionBar.Create(0x54000000, this, 221, -1, false)) {
        return -1;
    }
    m_captionBar.SetFlatBorder(true);
    ShowPane(&m_captionBar, true, false, true);
    m_captionBar.SetFont(kit::VisualManager::Instance().GetFont(kit::Font::kBold), TRUE);
    m_captionBar.SetText(L"Nestorel", kit::BarTextAlign::kLeft);
    // The layout runs once, after every bar exists and the caption's font and text are set;
    // UpdateWindow then paints the caption bar immediately instead of waiting for a later
    // WM_PAINT.
    RecalcLayout();
    m_captionBar.UpdateWindow();
    return 0;
}

void Pump()
{
    MSG msg;
    // Each of the three rounds drains the queue and then sleeps 10 ms, so messages posted during
    // dispatch or shortly afterwards are still handled. The call never blocks waiting for a
    // message and takes at least 30 ms.
    for (int round = 0; round < 3; ++round) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}

RECT RectInParent(HWND child)
{
    // GetWindowRect gives screen coordinates; both corners are mapped as two POINTs. For example,
    // a child at screen (500, 300) under a parent whose client origin is at screen (400, 200) maps
    // to (100, 100).
    RECT r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace panes_test
