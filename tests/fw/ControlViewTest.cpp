// The control view in a real frame: the control is its client (id 1), is
// sized with it, gets its focus and goes with it.
#include <gtest/gtest.h>

#include <windows.h>

#include "FwTestIds.h"
#include "fw/ControlView.h"
#include "fw/FrameWnd.h"

namespace {

// Counts Edit destructions. SetUp resets it to 0 so that the destroy test can expect exactly one
// deletion, the one caused by tearing down the frame.
int g_editsDeleted = 0;

class Edit : public fw::Wnd {
public:
    ~Edit() override { ++g_editsDeleted; }
};

class EditView : public fw::ControlView {
    FW_DECLARE_DYNCREATE(EditView)
public:
    // When true, CreateControl returns null. SetUp clears it because a static would otherwise
    // carry over into the next test.
    static bool s_refuse;

protected:
    fw::Wnd* CreateControl() override { return s_refuse ? nullptr : new Edit; }
    bool CreateControlWindow(fw::Wnd* control) override
    {
        const RECT empty = {0, 0, 0, 0};
        // The control starts with an empty rectangle. The test later expects it to fill the view
        // after a resize, so its size must come from the view and not from this rect. The test
        // finds it as dialog item 1 of the view.
        return control->Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, empty, this, kControlId);
    }
};
bool EditView::s_refuse = false;
FW_IMPLEMENT_DYNCREATE(EditView, fw::ControlView)

class ControlViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_editsDeleted = 0;
        EditView::s_refuse = false;
    }
    bool MakeFrame()
    {
        fw::CreateContext context;
        // The frame builds its view from this run-time class, so EditView's overrides decide
        // whether a control exists at all.
        context.m_pNewViewClass = FW_RUNTIME_CLASS(EditView);
        return m_frame.LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context) != FALSE;
    }
    fw::FrameWnd m_frame;
};

TEST_F(ControlViewTest, ControlFillsTheViewAndFollowsItsSize)
{
    ASSERT_TRUE(MakeFrame());
    m_frame.ShowWindow(SW_SHOW);
    // The view is looked up as the frame's first pane and cast back. A null here means the pane is
    // missing or is not an EditView.
    auto* view = dynamic_cast<EditView*>(fw::Wnd::FromHandle(m_frame.GetDlgItem(fw::kIdwPaneFirst)));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetControl(), nullptr);
    EXPECT_EQ(view->GetDlgItem(1), view->GetControl()->GetSafeHwnd());
    m_frame.MoveWindow(0, 0, 640, 480);
    RECT viewClient, control;
    view->GetClientRect(&viewClient);
    ::GetWindowRect(view->GetDlgItem(1), &control);
    // The control's screen rectangle is mapped into view client coordinates. After the 640x480
    // move the control must sit at 0,0 and match the client size exactly.
    POINT topLeft = {control.left, control.top};
    view->ScreenToClient(&topLeft);
    EXPECT_EQ(topLeft.x, 0);
    EXPECT_EQ(topLeft.y, 0);
    EXPECT_EQ(control.right - control.left, viewClient.right);
    EXPECT_EQ(control.bottom - control.top, viewClient.bottom);

    view->SetFocus();
    EXPECT_EQ(::GetFocus(), view->GetDlgItem(1));
    // The view is expected to answer WM_ERASEBKGND with TRUE, the value that reports the
    // background as erased.
    EXPECT_EQ(view->SendMessage(WM_ERASEBKGND, 0, 0), TRUE);

    m_frame.DestroyWindow();
    // Destroying the frame must delete the control object exactly once.
    EXPECT_EQ(g_editsDeleted, 1);
}

TEST_F(ControlViewTest, NoControlMeansNoViewAndNoFrame)
{
    EditView::s_refuse = true;
    // Without a control the frame load fails and leaves no window handle behind.
    EXPECT_FALSE(MakeFrame());
    EXPECT_EQ(m_frame.GetSafeHwnd(), nullptr);
}

}  // namespace
