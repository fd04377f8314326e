// Control wrappers, the modal dialog, the worker-thread start and the
// UTF-16 text file, with real windows and files under Wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "FwTestIds.h"
#include "fw/Dialog.h"
#include "fw/ImageList.h"
#include "fw/ListCtrl.h"
#include "fw/ProgressCtrl.h"
#include "fw/StdioFile.h"
#include "fw/Thread.h"
#include "fw/TreeCtrl.h"
#include "fw/Wnd.h"

namespace {

class Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registers the common control classes before any test creates a tree, list or progress
        // control. ICC_WIN95_CLASSES covers all three.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&icc);
        // A top-level parent of a framework-registered class. Each control test hangs its control
        // off this window.
        ASSERT_TRUE(m_parent.CreateEx(0, fw::Wnd::RegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                      nullptr, nullptr));
    }
    fw::Wnd m_parent;
    RECT m_rect = {0, 0, 300, 200};
};

TEST_F(Host, TreeHoldsItemsAndTheirTexts)
{
    fw::TreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, m_rect, &m_parent, 310));
    // FromHandle on the child found by id 310 must return this same wrapper, so Create attaches
    // the wrapper to its new handle.
    EXPECT_EQ(fw::Wnd::FromHandle(m_parent.GetDlgItem(310)), &tree);
    HTREEITEM root = tree.InsertItem(L"C:\\mail\\Outlook.NK2", 0, 0);
    ASSERT_NE(root, nullptr);
    // The child is inserted under root, so the count of 2 covers every level of the tree, not just
    // the top.
    tree.InsertItem(L"child", 1, 1, root);
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), L"C:\\mail\\Outlook.NK2");
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(root)), L"child");
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(Host, ListAppendsItemsAndReadsLongTexts)
{
    fw::ListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, m_rect, &m_parent, 1));
    EXPECT_EQ(list.InsertColumn(0, L"Log", LVCFMT_LEFT, 200), 0);
    // A 700-character text checks that GetItemText returns the whole string rather than a cut-off
    // part.
    const std::wstring longText(700, L'x');
    // Inserting at GetItemCount appends, and the returned index is the new row: 0 for the first
    // item, then 1.
    EXPECT_EQ(list.InsertItem(list.GetItemCount(), L"first"), 0);
    EXPECT_EQ(list.InsertItem(list.GetItemCount(), longText.c_str()), 1);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), L"first");
    EXPECT_EQ(list.GetItemText(1, 0), longText);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    EXPECT_NE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT, 0u);
}

TEST_F(Host, ProgressKeepsRangeAndPosition)
{
    fw::ProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, m_rect, &m_parent, 337));
    progress.SetRange(0, 1000);
    progress.SetPos(250);
    int lower = -1, upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1000);
    EXPECT_EQ(progress.GetPos(), 250);
    progress.SetStep(10);
    // StepIt advances by the step set just before it: 250 + 10 = 260.
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 260);
}

TEST(ImageList, MaskedListGrowsByTheImagesAdded)
{
    fw::ImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    HDC screen = ::GetDC(nullptr);
    // A 48x16 bitmap holds three 16-pixel-wide images. One Add therefore returns index 0 and
    // raises the count to 3.
    HBITMAP strip = ::CreateCompatibleBitmap(screen, 48, 16);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(images.Add(strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 3);
    ::DeleteObject(strip);
    // Detach hands the handle to the caller and leaves the wrapper empty, so the test must destroy
    // the list itself.
    HIMAGELIST raw = images.Detach();
    EXPECT_EQ(images.GetSafeHandle(), nullptr);
    ImageList_Destroy(raw);
}

class AutoOkDialog : public fw::Dialog {
public:
    AutoOkDialog() : fw::Dialog(IDD_TESTDIALOG) {}
    BOOL OnInitDialog() override
    {
        m_inited = m_hWnd != nullptr && fw::Wnd::FromHandle(m_hWnd) == this;
        ::SetDlgItemTextW(m_hWnd, IDC_TEST_EDIT, L"typed");
        // Posting the click lets OnInitDialog return first; the modal loop delivers it afterwards.
        // The dialog thus ends on IDOK without any user input.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(IDOK)));
        return TRUE;
    }
    void OnOK() override
    {
        wchar_t text[32] = {};
        ::GetDlgItemTextW(m_hWnd, IDC_TEST_EDIT, text, 32);
        m_text = text;
        fw::Dialog::OnOK();
    }
    bool m_inited = false;
    std::wstring m_text;
};

TEST(Dialog, ModalDialogRunsItsMapAndEndsWithTheButton)
{
    AutoOkDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_inited);
    EXPECT_EQ(dialog.m_text, L"typed");
    // After DoModal returns, the wrapper must no longer hold a window.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

UINT Worker(void* param)
{
    auto* hwnd = static_cast<HWND>(param);
    // Synchronous, cross-thread: answered by the window's own thread.
    return static_cast<UINT>(::SendMessageW(hwnd, WM_USER + 5, 20, 0));
}

class Echo : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Answers with wParam + 1, so the worker that sends 20 gets back 21 and exits with it.
    LRESULT OnAsk(WPARAM w, LPARAM) { return static_cast<LRESULT>(w + 1); }
};
FW_BEGIN_MESSAGE_MAP(Echo, fw::Wnd)
FW_ON_MESSAGE(WM_USER + 5, &Echo::OnAsk)
FW_END_MESSAGE_MAP()

UINT Thrower(void*)
{
    // The exception leaves the thread function. The test expects the thread started by BeginThread
    // to end with exit code 0xFFFFFFFF.
    throw std::runtime_error("worker failed");
}

TEST(Thread, WorkerCanBeWaitedOnAndGivesItsExitCode)
{
    Echo echo;
    ASSERT_TRUE(echo.CreateEx(0, fw::Wnd::RegisterWndClass(0), L"echo", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                              nullptr));
    HANDLE thread = fw::BeginThread(&Worker, echo.GetSafeHwnd());
    ASSERT_NE(thread, nullptr);
    // Pump until the worker ends: its SendMessageW needs this thread.
    while (::MsgWaitForMultipleObjects(1, &thread, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
    }
    DWORD code = 0;
    ::GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 21u);
    ::CloseHandle(thread);

    HANDLE failing = fw::BeginThread(&Thrower, nullptr);
    ASSERT_NE(failing, nullptr);
    EXPECT_EQ(::WaitForSingleObject(failing, 5000), WAIT_OBJECT_0);
    ::GetExitCodeThread(failing, &code);
    EXPECT_EQ(code, 0xFFFFFFFFu);
    ::CloseHandle(failing);
}

TEST(StdioFile, WritesUtf16LittleEndianWithoutMarkOrTranslation)
{
    wchar_t dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    const std::wstring path = std::wstring(dir) + L"fw_stdio.txt";
    {
        fw::StdioFile file;
        ASSERT_TRUE(file.Open(path, fw::StreamFile::kCreateWrite));
        // The expected 10 bytes are 'A', e-acute, CR, LF and LF, each two bytes little-endian. The
        // CR LF stays as written, the lone LF is not widened, and no byte-order mark comes first.
        EXPECT_TRUE(file.WriteString(L"A\u00e9\r\n"));
        EXPECT_TRUE(file.WriteString(std::wstring(L"\n")));
    }
    fw::StreamFile in;
    ASSERT_TRUE(in.Open(path, fw::StreamFile::kRead));
    unsigned char bytes[16] = {};
    // The buffer asks for 16 bytes so that any extra bytes (a mark or translated newlines) would
    // show. Exactly 10 must come back.
    ASSERT_EQ(in.Read(bytes, sizeof bytes), 10u);
    const unsigned char expected[10] = {'A', 0, 0xE9, 0, '\r', 0, '\n', 0, '\n', 0};
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 10), std::vector<unsigned char>(expected, expected + 10));
    in.Close();
    ::DeleteFileW(path.c_str());

    fw::StreamFile missing;
    EXPECT_FALSE(missing.Open(path, fw::StreamFile::kRead));
    // After a failed Open, the object's GetLastError keeps the system error code.
    EXPECT_EQ(missing.GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
