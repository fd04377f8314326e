// The single-document template under Wine: the frame, view and document
// created from their run-time classes, WM_COMMAND routed through frame,
// view, document and application, menu items enabled, checked and marked by
// the update handlers, and New, Open, Save and Save As through scripted prompts.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "support/WinTempFiles.h"
#include "FwTestIds.h"
#include "fw/DocTemplate.h"
#include "fw/Document.h"
#include "fw/FrameWnd.h"
#include "fw/ScriptedPrompts.h"
#include "support/PromptCheck.h"
#include "fw/View.h"
#include "fw/WinApp.h"

namespace {

// Each command handler appends its name here in the order it ran. This shows which target on the
// route took a command.
std::vector<std::string> g_route;
int g_docsDeleted = 0;
int g_viewsDeleted = 0;
// So 2 means two saves and no load, and 100 means one load and no save.
int g_serialized = 0;  // +1 storing, +100 loading

class TestDoc : public fw::Document {
    FW_DECLARE_DYNCREATE(TestDoc)
    FW_DECLARE_MESSAGE_MAP()
public:
    ~TestDoc() override { ++g_docsDeleted; }
    void Serialize(fw::Archive& ar) override { g_serialized += ar.IsStoring() ? 1 : 100; }
    void OnDocCmd() { g_route.push_back("doc"); }
};
FW_IMPLEMENT_DYNCREATE(TestDoc, fw::Document)
FW_BEGIN_MESSAGE_MAP(TestDoc, fw::Document)
FW_ON_COMMAND(ID_TEST_DOC_CMD, &TestDoc::OnDocCmd)
FW_END_MESSAGE_MAP()

class TestView : public fw::View {
    FW_DECLARE_DYNCREATE(TestView)
    FW_DECLARE_MESSAGE_MAP()
public:
    ~TestView() override { ++g_viewsDeleted; }
    void OnViewCmd() { g_route.push_back("view"); }
};
FW_IMPLEMENT_DYNCREATE(TestView, fw::View)
FW_BEGIN_MESSAGE_MAP(TestView, fw::View)
FW_ON_COMMAND(ID_TEST_VIEW_CMD, &TestView::OnViewCmd)
FW_END_MESSAGE_MAP()

class TestFrame : public fw::FrameWnd {
    FW_DECLARE_DYNCREATE(TestFrame)
    FW_DECLARE_MESSAGE_MAP()
public:
    // When true, PreCreateWindow strips kFwsAddToTitle before creation. DocViewTitle sets it and
    // clears it again at its end.
    static bool s_keepTitle;
    bool PreCreateWindow(CREATESTRUCTW& cs) override
    {
        if (s_keepTitle)
            cs.style &= ~static_cast<DWORD>(fw::kFwsAddToTitle);
        return fw::FrameWnd::PreCreateWindow(cs);
    }
    void OnFrameCmd() { g_route.push_back("frame"); }
    void OnStop() { g_route.push_back("stop"); }
    // Stop is enabled only while m_busy is true.
    void OnUpdateStop(fw::CmdUI* ui) { ui->Enable(m_busy); }
    // OnLook stores the chosen id from 510..512, and OnUpdateLook marks as radio only the item
    // equal to it. Starting from 511, exactly one look is marked at a time.
    void OnLook(UINT id) { m_look = id; }
    void OnUpdateLook(fw::CmdUI* ui) { ui->SetRadio(ui->m_nID == m_look); }
    // The frame command is checked on every update.
    void OnUpdateFrameCmd(fw::CmdUI* ui) { ui->SetCheck(1); }
    bool m_busy = false;
    UINT m_look = 511;
};
bool TestFrame::s_keepTitle = false;
FW_IMPLEMENT_DYNCREATE(TestFrame, fw::FrameWnd)
FW_BEGIN_MESSAGE_MAP(TestFrame, fw::FrameWnd)
FW_ON_COMMAND(ID_TEST_FRAME_CMD, &TestFrame::OnFrameCmd)
FW_ON_UPDATE_COMMAND_UI(ID_TEST_FRAME_CMD, &TestFrame::OnUpdateFrameCmd)
FW_ON_COMMAND(ID_TEST_STOP, &TestFrame::OnStop)
FW_ON_UPDATE_COMMAND_UI(ID_TEST_STOP, &TestFrame::OnUpdateStop)
FW_ON_COMMAND_RANGE(ID_TEST_LOOK_FIRST, ID_TEST_LOOK_LAST, &TestFrame::OnLook)
FW_ON_UPDATE_COMMAND_UI_RANGE(ID_TEST_LOOK_FIRST, ID_TEST_LOOK_LAST, &TestFrame::OnUpdateLook)
FW_END_MESSAGE_MAP()

class TestApp : public fw::WinApp {
    FW_DECLARE_MESSAGE_MAP()
public:
    void OnAppCmd() { g_route.push_back("app"); }
    void OnAbout() {}
};
FW_BEGIN_MESSAGE_MAP(TestApp, fw::WinApp)
FW_ON_COMMAND(ID_FILE_NEW, &fw::WinApp::OnFileNew)
FW_ON_COMMAND(ID_FILE_OPEN, &fw::WinApp::OnFileOpen)
FW_ON_COMMAND(ID_TEST_APP_CMD, &TestApp::OnAppCmd)
FW_ON_COMMAND(ID_TEST_DOC_CMD, &TestApp::OnAppCmd)  // hidden by the document
FW_END_MESSAGE_MAP()

class DocView : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_route.clear();
        g_docsDeleted = g_viewsDeleted = g_serialized = 0;
        // The app receives the template, which ties IDR_TESTFRAME to the document, frame and view
        // run-time classes.
        m_app.AddDocTemplate(new fw::SingleDocTemplate(IDR_TESTFRAME, FW_RUNTIME_CLASS(TestDoc),
                                                       FW_RUNTIME_CLASS(TestFrame), FW_RUNTIME_CLASS(TestView)));
        fw::CommandLineInfo info;
        // A default CommandLineInfo is expected to create the main frame with a new document; the
        // asserts below rely on that.
        ASSERT_TRUE(m_app.ProcessShellCommand(info));
        m_frame = dynamic_cast<TestFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_doc = dynamic_cast<TestDoc*>(m_frame->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
    }
    void TearDown() override
    {
        // The window is destroyed here only if the test has not closed it already; the destroy
        // test expects m_pMainWnd to be null afterwards.
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        ExpectEveryPromptScripted(m_prompts);
    }
    // Sends WM_COMMAND with notification code 0 and no control, as a menu choice would. Routing
    // starts at the frame.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // Opens the pop-up at position index of the menu bar (or of a pop-up) for the update handlers.
    HMENU OpenPopup(HMENU parent, int index)
    {
        HMENU popup = ::GetSubMenu(parent, index);
        // WM_INITMENUPOPUP is sent before a pop-up is shown, so the update handlers set the
        // enabled and checked states without the menu ever appearing.
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, 0));
        return popup;
    }
    static UINT State(HMENU menu, UINT id) { return ::GetMenuState(menu, id, MF_BYCOMMAND); }

    TestApp m_app;
    fw::ScriptedPrompts m_prompts;
    TestFrame* m_frame = nullptr;
    TestDoc* m_doc = nullptr;
};

TEST_F(DocView, NewCreatesFrameViewAndDocumentFromTheirClasses)
{
    HWND viewHwnd = m_frame->GetDlgItem(fw::kIdwPaneFirst);
    auto* view = dynamic_cast<TestView*>(fw::Wnd::FromHandle(viewHwnd));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_EQ(view->GetDocument(), m_doc);
    EXPECT_EQ(m_doc->GetViews().size(), 1u);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    // The window text joins the document name and the frame title, while GetTitle keeps the frame
    // title alone.
    EXPECT_EQ(m_frame->GetWindowText(), L"Untitled - FwTest");
    EXPECT_EQ(m_frame->GetTitle(), L"FwTest");
    // The view fills the client area.
    RECT client, viewRect;
    m_frame->GetClientRect(&client);
    view->GetWindowRect(&viewRect);
    EXPECT_EQ(viewRect.right - viewRect.left, client.right);
    EXPECT_EQ(viewRect.bottom - viewRect.top, client.bottom);
    EXPECT_NE(view->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    // Creating the first document must raise no message box.
    EXPECT_TRUE(m_prompts.MessageBoxes().empty());
}

TEST_F(DocView, CommandsTakeTheRouteViewDocumentFrameApplication)
{
    // ID_EDIT_UNDO has no handler anywhere and adds nothing. ID_TEST_DOC_CMD logs "doc" rather
    // than "app" because the document comes before the application on the route.
    for (UINT id : {ID_TEST_FRAME_CMD, ID_TEST_VIEW_CMD, ID_TEST_DOC_CMD, ID_TEST_APP_CMD, ID_EDIT_UNDO})
        Command(id);
    EXPECT_EQ(g_route, (std::vector<std::string>{"frame", "view", "doc", "app"}));
}

TEST_F(DocView, MenuItemsFollowTheUpdateHandlers)
{
    HMENU bar = m_frame->GetMenu();
    HMENU file = OpenPopup(bar, 0);
    EXPECT_EQ(State(file, ID_FILE_NEW) & MF_GRAYED, 0u);
    EXPECT_EQ(State(file, ID_FILE_SAVE) & MF_GRAYED, 0u);
    // The first recent-file item is expected to be grayed at this point.
    EXPECT_NE(State(file, ID_FILE_MRU_FILE1) & MF_GRAYED, 0u);
    EXPECT_EQ(State(file, ID_APP_EXIT) & MF_GRAYED, 0u);

    HMENU edit = OpenPopup(bar, 1);
    EXPECT_NE(State(edit, ID_EDIT_UNDO) & MF_GRAYED, 0u);  // no handler anywhere
    EXPECT_NE(State(edit, ID_TEST_STOP) & MF_GRAYED, 0u);  // its update handler disables it
    EXPECT_NE(State(edit, ID_TEST_FRAME_CMD) & MF_CHECKED, 0u);
    // The view command has a handler but no update handler, so it is enabled and unchecked.
    EXPECT_EQ(State(edit, ID_TEST_VIEW_CMD) & (MF_GRAYED | MF_CHECKED), 0u);

    m_frame->m_busy = true;
    // Reopening the same pop-up reruns the update handlers, now with m_busy true.
    OpenPopup(bar, 1);
    EXPECT_EQ(State(edit, ID_TEST_STOP) & MF_GRAYED, 0u);

    // The sub-menu at position 6 (counted from 0) of the Edit pop-up holds the look items 511 and
    // 512 checked below.
    HMENU looks = OpenPopup(edit, 6);
    // Command 512 reaches OnLook through the range entry and sets m_look. The next pop-up opening
    // moves the radio mark from 511 to 512.
    Command(512);
    OpenPopup(edit, 6);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(::GetMenuItemInfoW(looks, 512, FALSE, &info));
    // SetRadio must set both the radio-check type and the checked state.
    EXPECT_NE(info.fType & MFT_RADIOCHECK, 0u);
    EXPECT_NE(info.fState & MFS_CHECKED, 0u);
    EXPECT_EQ(State(looks, 511) & MF_CHECKED, 0u);
}

TEST_F(DocView, DisabledCommandIsNotCarriedOut)
{
    // The first Stop comes while m_busy is false, so the update handler disables it and OnStop
    // must not run. The second comes after m_busy is set, so exactly one "stop" is logged.
    Command(ID_TEST_STOP);
    m_frame->m_busy = true;
    Command(ID_TEST_STOP);
    EXPECT_EQ(g_route, std::vector<std::string>{"stop"});
}

TEST_F(DocView, AcceleratorsReachTheRouteOnlyWhenEnabled)
{
    // PreTranslateMessage must report each key as taken, yet g_route shows that only the view's
    // handler ran.
    for (WPARAM key : {VK_F7, VK_F8, VK_F9}) {
        MSG msg = {};
        msg.hwnd = m_frame->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        // lParam 1 is a repeat count of 1.
        msg.lParam = 1;
        EXPECT_TRUE(m_app.PreTranslateMessage(&msg)) << key;
    }
    EXPECT_EQ(g_route, std::vector<std::string>{"view"});
}

TEST_F(DocView, SaveAsksForANameOnceAndWritesAnEmptyFile)
{
    const std::wstring path = TempPath(L"fw_doc_save.bin");
    // The next file dialog returns this path instead of a real dialog appearing.
    m_prompts.AnswerNextFileDialog(path);
    Command(ID_FILE_SAVE);
    // Serialize writes no bytes, so the saved file is empty.
    EXPECT_EQ(FileSize(path), 0);
    EXPECT_EQ(m_doc->GetPathName(), path);
    ASSERT_EQ(m_prompts.FileDialogs().size(), 1u);
    const fw::FileDialogRequest request = m_prompts.FileDialogs()[0];
    EXPECT_FALSE(request.open);
    // A new document proposes "Untitled" as the name.
    EXPECT_EQ(request.fileName, L"Untitled");
    EXPECT_EQ(request.owner, m_frame->GetSafeHwnd());
    EXPECT_NE(request.flags & OFN_OVERWRITEPROMPT, 0u);

    Command(ID_FILE_SAVE);  // the name is known now: no dialog
    EXPECT_EQ(m_prompts.FileDialogs().size(), 1u);
    // Two stores at +1 each give 2.
    EXPECT_EQ(g_serialized, 2);
    // Once saved, the window text shows the file name instead of "Untitled".
    EXPECT_EQ(m_frame->GetWindowText(), L"fw_doc_save.bin - FwTest");
    EXPECT_EQ(m_prompts.Unexpected(), 0);
    ::DeleteFileW(path.c_str());
}

TEST_F(DocView, SaveAsAlwaysAsksAndCancelWritesNothing)
{
    const std::wstring first = TempPath(L"fw_doc_first.bin");
    const std::wstring second = TempPath(L"fw_doc_second.bin");
    m_prompts.AnswerNextFileDialog(first);
    Command(ID_FILE_SAVE_AS);
    // The cancelled Save As writes nothing and keeps the path; only the first and third dialogs
    // write.
    m_prompts.CancelNextFileDialog();
    Command(ID_FILE_SAVE_AS);
    m_prompts.AnswerNextFileDialog(second);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_prompts.FileDialogs().size(), 3u);
    // The second dialog proposes the first file's path, so Save As starts from the document's
    // current name.
    EXPECT_EQ(m_prompts.FileDialogs()[1].fileName, first);
    EXPECT_EQ(FileSize(first), 0);
    EXPECT_EQ(FileSize(second), 0);
    EXPECT_EQ(m_doc->GetPathName(), second);
    ::DeleteFileW(first.c_str());
    ::DeleteFileW(second.c_str());
}

TEST_F(DocView, NewAndOpenKeepTheSameDocumentFrameAndView)
{
    HWND view = m_frame->GetDlgItem(fw::kIdwPaneFirst);
    const std::wstring path = TempPath(L"fw_doc_open.bin");
    // Makes a 4-byte file to open, so a later write over it would show as a size change.
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    ::WriteFile(h, "data", 4, &written, nullptr);
    ::CloseHandle(h);

    // New in a single-document template keeps the same document; g_docsDeleted stays 0.
    Command(ID_FILE_NEW);
    m_prompts.AnswerNextFileDialog(path);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(m_app.m_pMainWnd, m_frame);
    EXPECT_EQ(m_frame->GetActiveDocument(), m_doc);
    EXPECT_EQ(m_frame->GetDlgItem(fw::kIdwPaneFirst), view);
    EXPECT_EQ(m_doc->GetPathName(), path);
    // One load gives 100, and no store has happened.
    EXPECT_EQ(g_serialized, 100);
    EXPECT_EQ(FileSize(path), 4);  // opening reads; nothing is written
    ASSERT_EQ(m_prompts.FileDialogs().size(), 1u);
    EXPECT_TRUE(m_prompts.FileDialogs()[0].open);
    EXPECT_EQ(g_docsDeleted, 0);
    ::DeleteFileW(path.c_str());
}

TEST_F(DocView, ADocumentNeverWritesOverTheFileItWasOpenedFrom)
{
    const std::wstring opened = TempPath(L"fw_doc_source.bin");
    const std::wstring other = TempPath(L"fw_doc_copy.bin");
    WriteFileText(opened, "data");
    m_prompts.AnswerNextFileDialog(opened);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(m_doc->GetPathName(), opened);

    // Save asks for a name as for a new document; the opened file, named
    // again (also spelt otherwise), is refused.
    const size_t slash = opened.find_last_of(L'\\');
    // Inserts "\.\" before the file name, naming the same file another way. For example,
    // C:\t\a.bin becomes C:\t\.\a.bin.
    const std::wstring otherSpelling = opened.substr(0, slash) + L"\\.\\" + opened.substr(slash + 1);
    m_prompts.AnswerNextFileDialog(otherSpelling);
    // Each refused save shows one message box, which is answered OK here.
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_FILE_SAVE);
    m_prompts.AnswerNextFileDialog(opened);
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_FILE_SAVE_AS);
    // Still 4 bytes: neither refused attempt wrote over the opened file.
    EXPECT_EQ(FileSize(opened), 4);
    ASSERT_EQ(m_prompts.FileDialogs().size(), 3u);
    const fw::FileDialogRequest save = m_prompts.FileDialogs()[1];
    EXPECT_FALSE(save.open);
    // Even after an open, Save proposes "Untitled" instead of the opened file's name.
    EXPECT_EQ(save.fileName, L"Untitled");
    EXPECT_NE(save.flags & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_EQ(m_prompts.FileDialogs()[2].fileName, L"Untitled");
    ASSERT_EQ(m_prompts.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_prompts.MessageBoxes()[0].text, L"Failed to save document.");
    // The refused saves leave the path name on the opened file.
    EXPECT_EQ(m_doc->GetPathName(), opened);

    // Another name is written, and from then on Save writes there unasked.
    m_prompts.AnswerNextFileDialog(other);
    // The first Save asks (the fourth dialog) and writes the other file; the second Save writes
    // there without a dialog.
    Command(ID_FILE_SAVE);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(m_prompts.FileDialogs().size(), 4u);
    EXPECT_EQ(FileSize(other), 0);
    EXPECT_EQ(FileSize(opened), 4);
    EXPECT_EQ(m_doc->GetPathName(), other);
    EXPECT_EQ(m_prompts.Unexpected(), 0);
    ::DeleteFileW(opened.c_str());
    ::DeleteFileW(other.c_str());
}

TEST_F(DocView, OpeningAMissingFileIsReportedByTheFramework)
{
    m_prompts.AnswerNextFileDialog(L"C:\\no\\such\\file.bin");
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_FILE_OPEN);
    ASSERT_EQ(m_prompts.MessageBoxes().size(), 1u);
    const fw::MessageBoxRequest box = m_prompts.MessageBoxes()[0];
    EXPECT_EQ(box.text, L"Failed to open document.");
    EXPECT_EQ(box.caption, L"FwTest");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    // A failed open keeps the current document in the frame.
    EXPECT_EQ(m_frame->GetActiveDocument(), m_doc);
}

TEST_F(DocView, DestroyingTheMainFrameDeletesViewAndDocumentAndEndsTheLoop)
{
    HWND frame = m_frame->GetSafeHwnd();
    ::DestroyWindow(frame);
    EXPECT_EQ(fw::Wnd::FromHandle(frame), nullptr);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(g_viewsDeleted, 1);
    EXPECT_EQ(g_docsDeleted, 1);
    MSG msg;
    // Losing the main frame is expected to post WM_QUIT with exit code 0.
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(DocView, ExitCommandClosesTheMainWindow)
{
    // Exit closes the main frame, and its one document is deleted with it.
    Command(ID_APP_EXIT);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(g_docsDeleted, 1);
}

TEST(DocViewTitle, FrameWithoutAddToTitleKeepsItsTitle)
{
    // Set before OnFileNew creates the frame, and cleared at the end so that other tests get a
    // frame that adds the document name.
    TestFrame::s_keepTitle = true;
    TestApp app;
    fw::ScriptedPrompts prompts;
    app.AddDocTemplate(new fw::SingleDocTemplate(IDR_TESTFRAME, FW_RUNTIME_CLASS(TestDoc),
                                                 FW_RUNTIME_CLASS(TestFrame), FW_RUNTIME_CLASS(TestView)));
    app.OnFileNew();
    ASSERT_NE(app.m_pMainWnd, nullptr);
    const std::wstring path = TempPath(L"fw_doc_title.bin");
    prompts.AnswerNextFileDialog(path);
    // wParam is just the id, so the notification code in the high word is 0.
    app.m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    // Even after saving under a file name, the window text stays the bare frame title.
    EXPECT_EQ(app.m_pMainWnd->GetWindowText(), L"FwTest");
    app.m_pMainWnd->DestroyWindow();
    TestFrame::s_keepTitle = false;
    ::DeleteFileW(path.c_str());
}

}  // namespace
