// The program's view in a test frame: its client is the result grid, a
// window with id 1 whose object is a CBrisoltGridCtrl, sized with the view,
// given the view's focus, and gone with the view.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdlib>

#include "FwTestIds.h"
#include "fw/DocTemplate.h"
#include "fw/FrameWnd.h"
#include "fw/ScriptedPrompts.h"
#include "fw/WinApp.h"
#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnDoc.h"
#include "results/QuillarnView.h"

namespace {

class TestFrame : public fw::FrameWnd {
    FW_DECLARE_DYNCREATE(TestFrame)
};
FW_IMPLEMENT_DYNCREATE(TestFrame, fw::FrameWnd)

class QuillarnViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, 0xFF};
        ::InitCommonControlsEx(&icc);
        m_app.AddDocTemplate(new fw::SingleDocTemplate(IDR_TESTFRAME, FW_RUNTIME_CLASS(CQuillarnDoc),
                                                       FW_RUNTIME_CLASS(TestFrame), FW_RUNTIME_CLASS(CQuillarnView)));
        m_app.OnFileNew();
        m_frame = dynamic_cast<fw::FrameWnd*>(m_app.m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_view = dynamic_cast<CQuillarnView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
    }

    fw::WinApp m_app;
    fw::ScriptedPrompts m_prompts;
    fw::FrameWnd* m_frame = nullptr;
    CQuillarnView* m_view = nullptr;
};

TEST_F(QuillarnViewTest, ClientIsTheResultGrid)
{
    EXPECT_STREQ(m_view->GetRuntimeClass()->m_lpszClassName, "CQuillarnView");
    EXPECT_EQ(m_view->GetDocument(), m_frame->GetActiveDocument());
    HWND grid = m_view->GetDlgItem(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(dynamic_cast<CBrisoltGridCtrl*>(fw::Wnd::FromHandle(grid)), nullptr);
    EXPECT_EQ(m_view->GetGridCtrl(), fw::Wnd::FromHandle(grid));
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(grid, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
}

TEST_F(QuillarnViewTest, GridFollowsTheViewsSizeFromTheTopLeftCorner)
{
    m_frame->ShowWindow(SW_SHOW);
    for (SIZE size : {SIZE{800, 600}, SIZE{1000, 700}, SIZE{420, 300}}) {
        m_frame->MoveWindow(0, 0, size.cx, size.cy);
        RECT client, grid;
        m_view->GetClientRect(&client);
        ::GetWindowRect(m_view->GetDlgItem(1), &grid);
        POINT topLeft = {grid.left, grid.top};
        m_view->ScreenToClient(&topLeft);
        EXPECT_EQ(topLeft.x, 0);
        EXPECT_EQ(topLeft.y, 0);
        EXPECT_EQ(grid.right - grid.left, client.right) << size.cx;
        EXPECT_EQ(grid.bottom - grid.top, client.bottom) << size.cy;
    }
    // For a screenshot: keep the window up, painting, for a while.
    if (const char* pause = std::getenv("NESTOREL_SCREENSHOT_PAUSE_MS")) {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < static_cast<DWORD>(std::atoi(pause))) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&msg);
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
}

TEST_F(QuillarnViewTest, FocusGoesToTheGrid)
{
    m_frame->ShowWindow(SW_SHOW);
    m_view->SetFocus();
    HWND focus = ::GetFocus();
    HWND grid = m_view->GetDlgItem(1);
    EXPECT_TRUE(focus == grid || ::IsChild(grid, focus));
}

TEST_F(QuillarnViewTest, GridGoesWithTheView)
{
    HWND grid = m_view->GetDlgItem(1);
    m_frame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(grid));
    EXPECT_EQ(fw::Wnd::FromHandle(grid), nullptr);
}

TEST_F(QuillarnViewTest, NewLeavesTheGridsRowsAlone)
{
    kit::GridCtrl* grid = m_view->GetGridCtrl();
    kit::GridRow* row = grid->CreateRow(grid->GetColumnCount());
    grid->AddRow(row);
    ASSERT_EQ(grid->GetRowCount(), 1);
    m_app.OnFileNew();
    EXPECT_EQ(m_view->GetGridCtrl(), grid);
    EXPECT_EQ(grid->GetRowCount(), 1);
}

}  // namespace
