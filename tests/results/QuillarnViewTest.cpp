// The program's view in the real main window: its client is the result grid,
// a window with id 1 whose object is a CBrisoltGridCtrl, sized with the view,
// given the view's focus, and gone with the view.
#include "MainFrameFixture.h"

#include <cstdlib>

#include "fw/StdIds.h"
#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnDoc.h"
#include "results/QuillarnView.h"

namespace {

// Each test starts from the main window that MainFrameTest builds. SetUp stops a test early when
// the frame is missing or its active view is not a CQuillarnView, so the tests below can use
// m_view without checking it.
class QuillarnViewTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_NE(m_frame, nullptr);
        // dynamic_cast gives null when the active view is of another class, and the assert on the
        // next line catches that.
        m_view = dynamic_cast<CQuillarnView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
    }

    CQuillarnView* m_view = nullptr;
};

TEST_F(QuillarnViewTest, ClientIsTheResultGrid)
{
    EXPECT_STREQ(m_view->GetRuntimeClass()->m_lpszClassName, "CQuillarnView");
    EXPECT_EQ(m_view->GetDocument(), m_frame->GetActiveDocument());
    // Looking the child up by id 1 reaches the grid through the window tree rather than through
    // the view's pointer; the checks below tie the two together.
    HWND grid = m_view->GetDlgItem(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(dynamic_cast<CBrisoltGridCtrl*>(fw::Wnd::FromHandle(grid)), nullptr);
    EXPECT_EQ(m_view->GetGridCtrl(), fw::Wnd::FromHandle(grid));
    EXPECT_EQ(m_view->GetGridCtrl(), m_frame->m_pGridCtrl);
    // Only the WS_CHILD and WS_VISIBLE bits are compared, so any other style bits may be set.
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(grid, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
}

TEST_F(QuillarnViewTest, GridFollowsTheViewsSizeFromTheTopLeftCorner)
{
    // The sizes grow and then shrink below the first one, so the grid must follow the view both
    // ways.
    for (SIZE size : {SIZE{800, 600}, SIZE{1000, 700}, SIZE{420, 300}}) {
        m_frame->MoveWindow(0, 0, size.cx, size.cy);
        RECT client, grid;
        m_view->GetClientRect(&client);
        ::GetWindowRect(m_view->GetDlgItem(1), &grid);
        POINT topLeft = {grid.left, grid.top};
        m_view->ScreenToClient(&topLeft);
        EXPECT_EQ(topLeft.x, 0);
        EXPECT_EQ(topLeft.y, 0);
        // A client rectangle starts at 0,0, so its right and bottom are its width and height; for
        // 800 by 600 the grid must be exactly client.right wide.
        EXPECT_EQ(grid.right - grid.left, client.right) << size.cx;
        EXPECT_EQ(grid.bottom - grid.top, client.bottom) << size.cy;
    }
    // For a screenshot: keep the window up, painting, for a while.
    if (const char* pause = std::getenv("NESTOREL_SCREENSHOT_PAUSE_MS")) {
        const DWORD start = ::GetTickCount();
        // Subtracting unsigned tick counts keeps the elapsed time correct across a wrap of
        // GetTickCount; atoi gives 0 for text that is not a number, which ends the loop at once.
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
    m_view->SetFocus();
    HWND focus = ::GetFocus();
    HWND grid = m_view->GetDlgItem(1);
    // The grid may pass focus on to one of its own child windows, so the grid itself or any of its
    // descendants passes.
    EXPECT_TRUE(focus == grid || ::IsChild(grid, focus));
}

TEST_F(QuillarnViewTest, GridGoesWithTheView)
{
    HWND grid = m_view->GetDlgItem(1);
    // m_frame is cleared so that nothing later uses the destroyed frame.
    m_frame->DestroyWindow();
    m_frame = nullptr;
    EXPECT_FALSE(::IsWindow(grid));
    // A null from FromHandle shows that the handle's wrapper object was unmapped too, not only the
    // window destroyed.
    EXPECT_EQ(fw::Wnd::FromHandle(grid), nullptr);
}

TEST_F(QuillarnViewTest, NewLeavesTheGridsRowsAlone)
{
    kit::GridCtrl* grid = m_view->GetGridCtrl();
    kit::GridRow* row = grid->CreateRow(grid->GetColumnCount());
    grid->AddRow(row);
    ASSERT_EQ(grid->GetRowCount(), 1);
    // A new document must keep both the same grid object and the one row added above.
    m_app.OnFileNew();
    EXPECT_EQ(m_view->GetGridCtrl(), grid);
    EXPECT_EQ(grid->GetRowCount(), 1);
}

}  // namespace
