// The program's document through the framework's document commands: New,
// Open, Save and Save As change nothing that is shown, and a saved document
// is a file of zero bytes.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/WinTempFiles.h"
#include "FwTestIds.h"
#include "fw/DocTemplate.h"
#include "fw/FrameWnd.h"
#include "fw/ScriptedPrompts.h"
#include "fw/View.h"
#include "fw/WinApp.h"
#include "results/QuillarnDoc.h"

namespace {

// A view that shows something, so that "nothing shown changes" can be seen.
class ShowingView : public fw::View {
    FW_DECLARE_DYNCREATE(ShowingView)
};
FW_IMPLEMENT_DYNCREATE(ShowingView, fw::View)

class TestFrame : public fw::FrameWnd {
    FW_DECLARE_DYNCREATE(TestFrame)
};
FW_IMPLEMENT_DYNCREATE(TestFrame, fw::FrameWnd)

class App : public fw::WinApp {
    FW_DECLARE_MESSAGE_MAP()
};
FW_BEGIN_MESSAGE_MAP(App, fw::WinApp)
FW_ON_COMMAND(ID_FILE_NEW, &fw::WinApp::OnFileNew)
FW_ON_COMMAND(ID_FILE_OPEN, &fw::WinApp::OnFileOpen)
FW_END_MESSAGE_MAP()

class QuillarnDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_app.AddDocTemplate(new fw::SingleDocTemplate(IDR_TESTFRAME, FW_RUNTIME_CLASS(CQuillarnDoc),
                                                       FW_RUNTIME_CLASS(TestFrame), FW_RUNTIME_CLASS(ShowingView)));
        m_app.OnFileNew();
        ASSERT_NE(m_app.m_pMainWnd, nullptr);
        m_frame = dynamic_cast<fw::FrameWnd*>(m_app.m_pMainWnd);
        m_doc = dynamic_cast<CQuillarnDoc*>(m_frame->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
        m_view = m_frame->GetDlgItem(fw::kIdwPaneFirst);
        ::SetWindowTextW(m_view, L"entries shown");
    }
    void TearDown() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void ExpectNothingShownChanged()
    {
        EXPECT_EQ(m_app.m_pMainWnd, m_frame);
        EXPECT_EQ(m_frame->GetActiveDocument(), m_doc);
        EXPECT_EQ(m_frame->GetDlgItem(fw::kIdwPaneFirst), m_view);
        wchar_t text[64] = {};
        ::GetWindowTextW(m_view, text, 64);
        EXPECT_STREQ(text, L"entries shown");
        EXPECT_TRUE(m_prompts.MessageBoxes().empty());
    }

    App m_app;
    fw::ScriptedPrompts m_prompts;
    fw::FrameWnd* m_frame = nullptr;
    CQuillarnDoc* m_doc = nullptr;
    HWND m_view = nullptr;
};

TEST_F(QuillarnDocTest, IsCreatedFromItsRuntimeClass)
{
    EXPECT_STREQ(m_doc->GetRuntimeClass()->m_lpszClassName, "CQuillarnDoc");
    EXPECT_EQ(m_doc->GetRuntimeClass()->m_wSchema, 0xFFFFu);
    EXPECT_TRUE(m_doc->IsKindOf(FW_RUNTIME_CLASS(fw::Document)));
}

TEST_F(QuillarnDocTest, NewActsOnTheSameDocument)
{
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    ExpectNothingShownChanged();
    EXPECT_TRUE(m_doc->GetPathName().empty());
}

TEST_F(QuillarnDocTest, SaveAndSaveAsWriteZeroBytes)
{
    const std::wstring saved = TempPath(L"quillarn_save.bin");
    const std::wstring savedAs = TempPath(L"quillarn_save_as.bin");
    m_prompts.AnswerNextFileDialog(saved);
    Command(ID_FILE_SAVE);
    m_prompts.AnswerNextFileDialog(savedAs);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(FileSize(saved), 0);
    EXPECT_EQ(FileSize(savedAs), 0);
    EXPECT_EQ(m_prompts.FileDialogs().size(), 2u);
    EXPECT_EQ(m_prompts.Unexpected(), 0);
    ExpectNothingShownChanged();
    ::DeleteFileW(saved.c_str());
    ::DeleteFileW(savedAs.c_str());
}

TEST_F(QuillarnDocTest, SavingOverAFileEmptiesIt)
{
    const std::wstring path = TempPath(L"quillarn_over.bin");
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    ::WriteFile(h, "old contents", 12, &written, nullptr);
    ::CloseHandle(h);
    m_prompts.AnswerNextFileDialog(path);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(FileSize(path), 0);
    ::DeleteFileW(path.c_str());
}

TEST_F(QuillarnDocTest, OpenReadsNothingAndChangesNothingShown)
{
    const std::wstring path = TempPath(L"quillarn_open.nk2");
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    ::WriteFile(h, "\x0D\xF0\xAD\xBA", 4, &written, nullptr);
    ::CloseHandle(h);
    m_prompts.AnswerNextFileDialog(path);
    Command(ID_FILE_OPEN);
    ExpectNothingShownChanged();
    EXPECT_EQ(m_doc->GetPathName(), path);
    EXPECT_EQ(FileSize(path), 4);
    ::DeleteFileW(path.c_str());
}

}  // namespace
