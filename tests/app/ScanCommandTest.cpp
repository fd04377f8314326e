// Open, the scan worker and Stop in the real main window, with files made
// by the fixture writer.
#include "MainFrameFixture.h"
#include "app/Messages.h"
#include "fw/Utf.h"
#include "nk2/NK2Reader.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"
#include "support/TempFile.h"

namespace {

// Copies each UTF-16 code unit into a wchar_t, which keeps the text unchanged only where wchar_t
// is 16 bits wide, as on Windows.
std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

Bytes ThreeRows()
{
    // Three rows with different property sets: the tests expect the first row's two texts in
    // columns 0 and 1, the third row's text in column 0, and a total of 3.
    return Nk2Builder()
        .Row({Unicode(0x6001, u"ann@example.com"), Unicode(0x3001, u"Ann")})
        .Row({Long(0x6004, 1)})
        .Row({Unicode(0x3003, u"bob@example.com")})
        .Build();
}

TEST_F(MainFrameTest, AFullScan)
{
    TempFile file(ThreeRows());
    const std::wstring path = W(file.Path());
    ScanFile(path);

    const auto lines = LogLines();
    // The log lines of one full scan, in the order they must appear; a second scan appends another
    // five.
    const std::vector<std::wstring> expected = {
        L"Please wait while " + path + L" file is scanning....",
        L"Reading Entries from File",
        L"Showing Data in List Control",
        L"Total records found: [3]",
        L"Scanning completed for selected file.",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(TreeItems(), std::vector<std::wstring>{path});
    // The caption is the path followed by the row count in brackets, here path + " [3]".
    EXPECT_EQ(m_frame->m_captionBar.GetText(), path + L" [3]");
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 3);
    EXPECT_EQ(W(m_frame->m_pGridCtrl->GetItemText(0, 0)), L"ann@example.com");
    EXPECT_EQ(W(m_frame->m_pGridCtrl->GetItemText(0, 1)), L"Ann");
    EXPECT_EQ(W(m_frame->m_pGridCtrl->GetItemText(2, 0)), L"bob@example.com");
    // A column that the row sets no value for reads back as empty text.
    EXPECT_EQ(W(m_frame->m_pGridCtrl->GetItemText(2, 3)), L"");
    EXPECT_FALSE(m_frame->m_statusBar.m_progress.IsWindowVisible());
    EXPECT_EQ(CRunState::Current().IsBusy(), 0);
    ASSERT_NE(m_frame->m_pReader, nullptr);
    EXPECT_TRUE(m_frame->m_pReader->m_file.IsOpen());  // kept until the next scan or the exit

    const auto boxes = m_prompts.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Scanning completed for selected file.");
    EXPECT_EQ(boxes[0].owner, m_frame->m_hWnd);
    const auto dialogs = m_prompts.FileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].filter, L"NK2 File(s) (*.nk2)|*.nk2||");
    EXPECT_EQ(dialogs[0].defaultExt, L"nk2");
    EXPECT_EQ(dialogs[0].fileName, L"*.nk2");
    // Only the bits of the mask are checked, so the dialog may carry other flags as well.
    EXPECT_EQ(dialogs[0].flags & 0x1004u, 0x1004u);
}

TEST_F(MainFrameTest, AFileWithNoRowsEmptiesTheCaption)
{
    // Five zero bytes hold no rows, yet the scan still reaches its total line, and the caption is
    // left empty rather than showing path + " [0]".
    TempFile file(Bytes(5, 0));
    ScanFile(W(file.Path()));
    EXPECT_EQ(m_frame->m_captionBar.GetText(), L"");
    // Index 3 is the fourth line, the place the total takes in a full scan.
    EXPECT_EQ(LogLines()[3], L"Total records found: [0]");
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 0);
}

TEST_F(MainFrameTest, AFileThatCannotBeOpenedShowsNothing)
{
    TempFile file(ThreeRows());
    // With the file read-only, the test expects the scan's open to fail: only the waiting line, no
    // notice, busy cleared, yet the path still listed in the tree.
    ASSERT_TRUE(SetReadOnly(file.Path(), true));
    m_prompts.AnswerNextFileDialog(W(file.Path()));
    Command(ID_CMD_OPEN);
    // Waits for the worker to return, then drains the messages it left behind before anything is
    // checked.
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); }));
    PumpPending();
    EXPECT_EQ(LogLines().size(), 1u);  // the waiting line alone
    EXPECT_TRUE(m_prompts.MessageBoxes().empty());
    EXPECT_EQ(CRunState::Current().IsBusy(), 0);
    EXPECT_FALSE(m_frame->m_statusBar.m_progress.IsWindowVisible());
    EXPECT_EQ(TreeItems(), std::vector<std::wstring>{W(file.Path())});
}

TEST_F(MainFrameTest, OpenRefusesWhileBusyAndForMissingFiles)
{
    // With busy forced on, Open answers with a refusal box and shows no file dialog.
    CRunState::Current().SetBusy(1);
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_CMD_OPEN);
    CRunState::Current().SetBusy(0);

    TempDir dir;
    // A path in a fresh directory that names no file draws the "not valid" box.
    m_prompts.AnswerNextFileDialog(W(dir.Join(u"missing.nk2")));
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_CMD_OPEN);

    // A cancelled dialog adds no box, no log line and no tree item.
    m_prompts.CancelNextFileDialog();
    Command(ID_CMD_OPEN);

    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{L"Please stop the running process to continue the next process.",
                                                        L"Selected NK2 file is not valid."}));
    EXPECT_EQ(m_prompts.FileDialogs().size(), 2u);  // no dialog while busy
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(TreeItems().empty());
    EXPECT_FALSE(m_frame->IsScanRunning());
}

TEST_F(MainFrameTest, ASecondOpenEmptiesGridAndTreeAndKeepsTheLog)
{
    TempFile first(ThreeRows());
    ScanFile(W(first.Path()));
    TempFile second(Nk2Builder().Row({Unicode(0x6001, u"only@example.com")}).Build(), u"second.nk2");
    ScanFile(W(second.Path()));
    // Ten lines are two full scans of five each, so a new Open never clears the log.
    EXPECT_EQ(LogLines().size(), 10u);
    EXPECT_EQ(TreeItems(), std::vector<std::wstring>{W(second.Path())});
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 1);
    // The first reader was replaced: its file is free again.
    fw::File probe;
    // An exclusive open succeeds only when no other handle still holds the file.
    EXPECT_TRUE(probe.OpenExclusive(first.Path()));
}

TEST_F(MainFrameTest, StopAnsweredYesEndsTheScanWithItsClosingTexts)
{
    // RealisticFile(n) yields n + 1 grid rows here: 3000 gives 3001, and 50 gives 51 below.
    TempFile file(RealisticFile(3000));
    m_prompts.AnswerNextFileDialog(W(file.Path()));
    Command(ID_CMD_OPEN);
    ASSERT_TRUE(CRunState::Current().IsBusy());
    // Let some rows arrive, then stop.
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pGridCtrl->GetRowCount() > 10; }));
    ASSERT_TRUE(m_frame->IsScanRunning());
    m_prompts.AnswerNextMessageBox(IDYES);  // the question
    m_prompts.AnswerNextMessageBox(IDOK);   // the notice
    Command(ID_CMD_STOP);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); }));
    PumpPending();
    const int rows = m_frame->m_pGridCtrl->GetRowCount();
    // Fewer than 3001 rows shows that the worker stopped before the end of the file.
    EXPECT_LT(rows, 3001);
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    // The total reports the rows actually added before the Stop, and it comes just before the
    // closing notice.
    EXPECT_EQ(lines[lines.size() - 2], L"Total records found: [" + std::to_wstring(rows) + L"]");
    EXPECT_EQ(lines.back(), L"Scanning completed for selected file.");
    EXPECT_EQ(MessageTexts().front(), L"Are you sure to stop the running process?");
}

TEST_F(MainFrameTest, StopAnsweredNoChangesNothing)
{
    TempFile file(RealisticFile(3000));
    m_prompts.AnswerNextFileDialog(W(file.Path()));
    Command(ID_CMD_OPEN);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pGridCtrl->GetRowCount() > 10; }));
    ASSERT_TRUE(m_frame->IsScanRunning());
    m_prompts.AnswerNextMessageBox(IDNO);
    Command(ID_CMD_STOP);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Are you sure to stop the running process?"});
    // Answering No leaves the busy flag at 1, so the scan keeps running until its own notice.
    EXPECT_EQ(CRunState::Current().IsBusy(), 1);
    m_prompts.AnswerNextMessageBox(IDOK);  // the notice
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); }));
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 3001) << "the scan ran to its end";
}

TEST_F(MainFrameTest, TheCacheFileIsNeverChanged)
{
    const Bytes bytes = RealisticFile(50);
    TempFile file(bytes);
    // Recorded first so that a write during the scan would show up as a changed time.
    const long long before = ModificationTime(file.Path());
    ScanFile(W(file.Path()));
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 51);
    // Held without sharing until the next scan or the exit.
    fw::File other;
    EXPECT_FALSE(other.OpenExclusive(file.Path()));
    // Deleting the reader releases its handle so the bytes can be read back; the pointer is nulled
    // so the frame holds no freed object.
    delete m_frame->m_pReader;
    m_frame->m_pReader = nullptr;
    EXPECT_EQ(ReadFileBytes(file.Path()), bytes);
    EXPECT_EQ(ModificationTime(file.Path()), before);
}

}  // namespace

namespace {

TEST_F(MainFrameTest, DamagedFilesEndWithTheClosingTexts)
{
    Bytes good = RealisticFile(30);
    // Keeps half the file plus 7 bytes, for example 5007 of 10000.
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2 + 7));
    Bytes zeroed = good;
    // Zeroes bytes 4096 to 8191, so the generated file must be at least 8192 bytes long.
    std::fill(zeroed.begin() + 4096, zeroed.begin() + 8192, 0);
    Bytes garbage(20000);
    std::uint32_t x = 12345;
    for (auto& b : garbage) {
        // A fixed seed and multiplier give the same bytes on every run; each byte comes from bits
        // 16 to 23 of the state.
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 16);
    }
    Bytes absurd = Nk2Builder().Build();
    // An empty build followed by the largest 32-bit value and 64 bytes of 0xFF.
    AppendU32(absurd, 0xFFFFFFFF);
    absurd.resize(absurd.size() + 64, 0xFF);
    // The fixture is shared across files, so the log keeps growing and only its last line belongs
    // to the current scan.
    for (const Bytes* file : {&truncated, &zeroed, &garbage, &absurd}) {
        TempFile tmp(*file);
        ScanFile(W(tmp.Path()));
        const auto lines = LogLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), L"Scanning completed for selected file.");
        EXPECT_EQ(CRunState::Current().IsBusy(), 0);
        EXPECT_FALSE(m_frame->IsScanRunning());
    }
}

}  // namespace
