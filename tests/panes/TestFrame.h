// A kit frame built the way the main window builds itself: a stand-in
// ribbon, the status bar with its text pane and progress bar, both panes
// docked, the caption bar and a plain view in the centre.
#pragma once

#include <windows.h>

#include <string>

#include "kit/CaptionBar.h"
#include "kit/ControlBar.h"
#include "kit/FrameWnd.h"
#include "kit/ProgressCtrl.h"
#include "kit/RibbonStatusBar.h"
#include "panes/FileView.h"
#include "panes/OutputWnd.h"
#include "panes/PaneHost.h"

namespace panes_test {

// The ribbon's place: a bar of fixed height at the very top.
class StandInRibbon : public kit::ControlBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kHeight = 60;
    bool Create(fw::Wnd* parent);
    int CalcHeight(int) override { return kHeight; }
    void OnPaint();
    void OnContextMenu(HWND, POINT) {}
};

// What the main window's status bar class adds: the progress control,
// placed at (270, 3, cx - 250, 20) whenever the bar is sized.
class TestStatusBar : public kit::RibbonStatusBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(HWND, POINT) {}
    kit::ProgressCtrl m_progress;
};

class TestFrame : public kit::FrameWnd, public IPaneHost {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Creates and shows the frame; false when anything fails.
    bool Build(int width, int height);

    void SetFileView(CFileView* fileView) override { m_pFileView = fileView; }
    void SetOutputWnd(COutputWnd* outputWnd) override { m_pOutputWnd = outputWnd; }

    int OnCreate(CREATESTRUCTW* cs);
    void OnContextMenu(HWND, POINT) { ++m_contextMenus; }

    StandInRibbon m_ribbon;
    TestStatusBar m_statusBar;
    COutputWnd m_outputWnd;
    kit::CaptionBar m_captionBar;
    CFileView m_fileView;
    fw::Wnd m_view;

    CFileView* m_pFileView = nullptr;
    COutputWnd* m_pOutputWnd = nullptr;
    int m_contextMenus = 0;  // requests that reached the frame
};

// Runs the thread's pending messages (paints included).
void Pump();
// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child);

}  // namespace panes_test
