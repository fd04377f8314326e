// The window base with real windows: attachment at creation, the handle map,
// subclassed controls, self-deletion, refused creation and exceptions that
// must not leave the window procedure.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fw/Wnd.h"

namespace {

// Private messages past WM_USER: one whose handler throws, one that answers twice its wParam, so a
// later echo proves the window still dispatches.
constexpr UINT kThrowMsg = WM_USER + 1;
constexpr UINT kEchoMsg = WM_USER + 2;

// Registers the class on the first call only, through a function-local static, so all tests, the
// stray window's included, share one class name.
const wchar_t* TestClass()
{
    static const wchar_t* name = fw::Wnd::RegisterWndClass(CS_DBLCLKS, nullptr,
                                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return name;
}

// Records what the framework hands it during creation, sizing and command routing; the optional
// counter is bumped in the destructor, so self-deleting tests can see the object really went away.
class TestWnd : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    TestWnd(int* destroyed = nullptr, bool refuse = false) : m_destroyed(destroyed), m_refuse(refuse) {}
    ~TestWnd() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    int OnCreate(CREATESTRUCTW* cs)
    {
        // True only if the handle is already attached and in the handle map when WM_CREATE
        // arrives.
        m_sawCreateWithHandle = m_hWnd != nullptr && FromHandle(m_hWnd) == this;
        // Read here because the context is only given during creation; after CreateEx returns,
        // GetCreateContext gives null.
        m_createContext = GetCreateContext();
        // Returning -1 from WM_CREATE makes the system abort creation, which the refused-creation
        // test relies on.
        if (m_refuse)
            return -1;
        return fw::Wnd::OnCreate(cs);
    }
    void OnSize(UINT, int cx, int cy)
    {
        m_cx = cx;
        m_cy = cy;
    }
    LRESULT OnThrow(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
    LRESULT OnEcho(WPARAM w, LPARAM) { return static_cast<LRESULT>(w * 2); }
    void OnCommand42() { m_commands.push_back(42); }
    void OnRange(UINT id) { m_commands.push_back(static_cast<int>(id)); }
    void OnUpdateDisabled(fw::CmdUI* ui) { ui->Enable(false); }
    void OnDisabledCommand() { m_commands.push_back(-1); }

    int* m_destroyed;
    bool m_refuse;
    bool m_sawCreateWithHandle = false;
    void* m_createContext = nullptr;
    int m_cx = -1;
    int m_cy = -1;
    std::vector<int> m_commands;
};

// Commands 210 to 218 share one handler that receives the id; command 50 has a handler and an
// update handler that disables it, so it must not run.
FW_BEGIN_MESSAGE_MAP(TestWnd, fw::Wnd)
FW_ON_WM_CREATE()
FW_ON_WM_SIZE()
FW_ON_MESSAGE(kThrowMsg, &TestWnd::OnThrow)
FW_ON_MESSAGE(kEchoMsg, &TestWnd::OnEcho)
FW_ON_COMMAND(42, &TestWnd::OnCommand42)
FW_ON_COMMAND_RANGE(210, 218, &TestWnd::OnRange)
FW_ON_COMMAND(50, &TestWnd::OnDisabledCommand)
FW_ON_UPDATE_COMMAND_UI(50, &TestWnd::OnUpdateDisabled)
FW_END_MESSAGE_MAP()

bool CreateTop(fw::Wnd& w, void* context = nullptr)
{
    // A top-level window with no parent; the last argument is passed through as the creation
    // context.
    return w.CreateEx(0, TestClass(), L"fw test", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr, context);
}

TEST(Wnd, AttachesAtCreationAndDetachesAtDestruction)
{
    TestWnd w;
    int context = 0;
    ASSERT_TRUE(CreateTop(w, &context));
    EXPECT_TRUE(w.m_sawCreateWithHandle);
    EXPECT_EQ(w.m_createContext, &context);
    EXPECT_EQ(w.GetCreateContext(), nullptr);
    HWND hwnd = w.GetSafeHwnd();
    EXPECT_EQ(fw::Wnd::FromHandle(hwnd), &w);
    // Resizing sends WM_SIZE, whose cx and cy must equal the client rectangle, not the outer 400
    // by 300.
    w.MoveWindow(0, 0, 400, 300);
    RECT rc;
    w.GetClientRect(&rc);
    EXPECT_EQ(w.m_cx, rc.right);
    EXPECT_EQ(w.m_cy, rc.bottom);
    // Destroying through the object clears its handle and drops the map entry.
    EXPECT_TRUE(w.DestroyWindow());
    EXPECT_EQ(w.GetSafeHwnd(), nullptr);
    EXPECT_EQ(fw::Wnd::FromHandle(hwnd), nullptr);
    EXPECT_FALSE(::IsWindow(hwnd));
}

TEST(Wnd, DestructorDestroysTheWindowItCreated)
{
    HWND hwnd;
    {
        TestWnd w;
        ASSERT_TRUE(CreateTop(w));
        hwnd = w.GetSafeHwnd();
    }
    // Leaving the scope ran the destructor, which destroyed the window and dropped its mapping.
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(fw::Wnd::FromHandle(hwnd), nullptr);
}

TEST(Wnd, WindowNobodyKeepsDeletesItselfWhenDestroyed)
{
    int destroyed = 0;
    auto* w = new TestWnd(&destroyed);
    // With auto-delete set the object deletes itself when its window is destroyed, so the test
    // never deletes it and only reads the counter.
    w->m_bAutoDelete = true;
    ASSERT_TRUE(CreateTop(*w));
    HWND hwnd = w->GetSafeHwnd();
    ::DestroyWindow(hwnd);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(fw::Wnd::FromHandle(hwnd), nullptr);
}

TEST(Wnd, RefusedCreationFailsAndLeavesNoMapping)
{
    int destroyed = 0;
    {
        TestWnd w(&destroyed, true);
        // The refused create leaves no handle; the object itself lives on and its destructor runs
        // once at the end of the scope.
        EXPECT_FALSE(CreateTop(w));
        EXPECT_EQ(w.GetSafeHwnd(), nullptr);
    }
    EXPECT_EQ(destroyed, 1);
    // A refused window that nobody keeps is gone after the failed Create.
    auto* orphan = new TestWnd(&destroyed, true);
    // Refused with auto-delete: the failed create deletes the object, so the counter reaches 2 and
    // the pointer must not be used afterwards.
    orphan->m_bAutoDelete = true;
    EXPECT_FALSE(CreateTop(*orphan));
    EXPECT_EQ(destroyed, 2);
}

TEST(Wnd, ExceptionInHandlerStaysInsideTheWindowProcedure)
{
    TestWnd w;
    ASSERT_TRUE(CreateTop(w));
    // The throwing handler yields 0 instead of letting the exception leave the window procedure.
    EXPECT_EQ(w.SendMessage(kThrowMsg), 0);
    EXPECT_EQ(w.SendMessage(kEchoMsg, 21), 42);  // still alive and dispatching
}

TEST(Wnd, MenuCommandsRunUnlessDisabledAndRangesGetTheirId)
{
    TestWnd w;
    ASSERT_TRUE(CreateTop(w));
    // Only 42 and 213 are expected: the accelerator flag in the high word does not change routing,
    // 50 is vetoed by its update handler, 7 has no entry.
    w.SendMessage(WM_COMMAND, MAKEWPARAM(42, 0), 0);
    w.SendMessage(WM_COMMAND, MAKEWPARAM(213, 1), 0);  // from an accelerator
    w.SendMessage(WM_COMMAND, MAKEWPARAM(50, 0), 0);   // disabled: not carried out
    w.SendMessage(WM_COMMAND, MAKEWPARAM(7, 0), 0);    // no handler
    EXPECT_EQ(w.m_commands, (std::vector<int>{42, 213}));
}

// A system control wrapped after the fact: its messages pass our map first,
// the rest reach the control's own procedure.
class EchoEdit : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Answers wParam plus one, so its reply differs from the edit's own.
    LRESULT OnEcho(WPARAM w, LPARAM) { return static_cast<LRESULT>(w + 1); }
};
FW_BEGIN_MESSAGE_MAP(EchoEdit, fw::Wnd)
FW_ON_MESSAGE(kEchoMsg, &EchoEdit::OnEcho)
FW_END_MESSAGE_MAP()

TEST(Wnd, SubclassedControlKeepsItsOwnBehaviour)
{
    TestWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent.GetSafeHwnd(),
                                  reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    EchoEdit wrapped;
    // Attaches to an edit made by plain Win32 as child 7 of the parent, putting our procedure in
    // front of the edit's.
    ASSERT_TRUE(wrapped.SubclassDlgItem(7, &parent));
    EXPECT_EQ(fw::Wnd::FromHandle(edit), &wrapped);
    EXPECT_EQ(::SendMessageW(edit, kEchoMsg, 4, 0), 5);
    // Text messages have no map entry, so they reach the edit's own procedure.
    wrapped.SetWindowText(L"typed");
    EXPECT_EQ(wrapped.GetWindowText(), L"typed");
    EXPECT_EQ(wrapped.Detach(), edit);
    EXPECT_EQ(fw::Wnd::FromHandle(edit), nullptr);
    // After Detach the edit's own procedure is back, so its answer of 0 comes through and the
    // window stays alive.
    EXPECT_EQ(::SendMessageW(edit, kEchoMsg, 4, 0), 0);  // the edit's own answer
    EXPECT_TRUE(::IsWindow(edit));
}

TEST(Wnd, CreatingASystemControlSubclassesIt)
{
    TestWnd parent;
    ASSERT_TRUE(CreateTop(parent));
    EchoEdit edit;
    RECT r = {0, 0, 100, 20};
    // Creating a system class through the object subclasses it at once, so the map answers 1 with
    // 2.
    ASSERT_TRUE(edit.Create(L"EDIT", L"abc", WS_CHILD | WS_VISIBLE, r, &parent, 9));
    EXPECT_EQ(parent.GetDlgItem(9), edit.GetSafeHwnd());
    EXPECT_EQ(edit.SendMessage(kEchoMsg, 1), 2);
    EXPECT_EQ(edit.GetWindowText(), L"abc");
}

TEST(Wnd, ClassOfOursCreatedByOthersGetsDefaultProcessing)
{
    // Created with our class but no object: nothing is in the map, so default processing runs.
    HWND stray = ::CreateWindowExW(0, TestClass(), L"stray", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(fw::Wnd::FromHandle(stray), nullptr);
    ::DestroyWindow(stray);
}

}  // namespace
