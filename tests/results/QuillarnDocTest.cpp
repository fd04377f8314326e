// The program's document in the real main window, through the menu's file
// commands and the application's own command map: New, Open, Save and Save As
// change nothing that is shown, and a saved document is a file of zero bytes.
#include "MainFrameFixture.h"

#include "app/Messages.h"
#include "fw/StdIds.h"
#include "kit/grid/GridCtrl.h"
#include "results/BrisoltGridCtrl.h"
#include "results/QuillarnDoc.h"
#include "results/QuillarnView.h"
#include "support/WinTempFiles.h"

namespace {

class QuillarnDocTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_NE(m_frame, nullptr);
        // dynamic_cast gives null if the active document is of another type, and the ASSERT then
        // stops the test.
        m_doc = dynamic_cast<CQuillarnDoc*>(m_frame->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
        m_view = m_frame->GetActiveView();
        // Something shown, so that "nothing shown changes" can be seen.
        kit::GridCtrl* grid = m_frame->m_pGridCtrl;
        // A single row is added, so ExpectNothingShownChanged can require a row count of exactly
        // 1.
        grid->AddRow(grid->CreateRow(grid->GetColumnCount()));
        m_frame->m_strLogLine = L"entries shown";
        // SendMessage returns only after the frame has handled UWM_LOG_LINE, so the snapshot below
        // is taken after that handling.
        m_frame->SendMessage(UWM_LOG_LINE, 0, 0);
        m_log = LogLines();
    }
    void ExpectNothingShownChanged()
    {
        // This compares the main window, document, view, row count and log with the snapshot from
        // SetUp, and also requires that no message box was shown.
        EXPECT_EQ(m_app.m_pMainWnd, m_frame);
        EXPECT_EQ(m_frame->GetActiveDocument(), m_doc);
        EXPECT_EQ(m_frame->GetActiveView(), m_view);
        EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 1);
        EXPECT_EQ(LogLines(), m_log);
        EXPECT_TRUE(m_prompts.MessageBoxes().empty());
    }

    CQuillarnDoc* m_doc = nullptr;
    fw::View* m_view = nullptr;
    std::vector<std::wstring> m_log;
};

TEST_F(QuillarnDocTest, IsCreatedFromItsRuntimeClass)
{
    EXPECT_STREQ(m_doc->GetRuntimeClass()->m_lpszClassName, "CQuillarnDoc");
    EXPECT_EQ(m_doc->GetRuntimeClass()->m_wSchema, 0xFFFFu);
    EXPECT_TRUE(m_doc->IsKindOf(FW_RUNTIME_CLASS(fw::Document)));
}

TEST_F(QuillarnDocTest, NewActsOnTheSameDocument)
{
    // New is issued twice to show that a repeated New keeps the same document object, and that its
    // path stays empty.
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    ExpectNothingShownChanged();
    EXPECT_TRUE(m_doc->GetPathName().empty());
}

TEST_F(QuillarnDocTest, SaveAndSaveAsWriteZeroBytes)
{
    const std::wstring saved = TempPath(L"quillarn_save.bin");
    const std::wstring savedAs = TempPath(L"quillarn_save_as.bin");
    // Each answer is queued just before the command that opens a file dialog; two dialogs with no
    // unexpected prompts show that both Save and Save As asked for a path.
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
    // The file is filled with 12 bytes first, so a size of 0 afterwards shows that Save As
    // truncated it.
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
    // The size still being 4 shows that Open did not write to the file, even though the path name
    // was taken.
    EXPECT_EQ(FileSize(path), 4);
    ::DeleteFileW(path.c_str());
}

}  // namespace
