// Commands of the real main window that fail half-way: an allocation refused
// while Save or Log writes, a worker thread that cannot be started, a worker
// that outlives the window. Each must leave the window as usable as before.
#include <cstdio>
#include <memory>

#include "AllocationRefusal.h"
#include "MainFrameFixture.h"
#include "app/Messages.h"
#include "frame/EntrySave.h"
#include "fw/Thread.h"
#include "nk2/NK2Reader.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"
#include "support/TempFile.h"

namespace {

std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

constexpr wchar_t kLogSaved[] = L"Log for recovery process has been saved.";
constexpr wchar_t kLogFailed[] = L"Saving the log stopped: an error ended it before its end.";
constexpr wchar_t kNotStarted[] = L"Scanning could not be started for selected file.";
// Larger than any allocation of the commands but the texts they build for a
// large file.
constexpr std::size_t kLargeAllocation = 32 * 1024;

class CommandFailureTest : public MainFrameTest {
protected:
    void TearDown() override
    {
        fw::SetThreadStarterForTesting({});
        MainFrameTest::TearDown();
    }
    bool WaitCursorOverTheGrid() const
    {
        HWND grid = m_frame->m_pGridCtrl->m_hWnd;
        ::SendMessageW(grid, WM_SETCURSOR, reinterpret_cast<WPARAM>(grid), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT);
    }
    // The state no command may leave behind.
    void ExpectIdle()
    {
        EXPECT_EQ(CRunState::Current().IsBusy(), 0);
        EXPECT_FALSE(m_frame->IsSaving());
        EXPECT_FALSE(m_frame->IsScanRunning());
        EXPECT_FALSE(m_frame->m_statusBar.m_progress.IsWindowVisible());
        EXPECT_FALSE(WaitCursorOverTheGrid());
        EXPECT_FALSE(::KillTimer(m_frame->m_hWnd, IDT_PROGRESS)) << "the progress timer still runs";
    }
};

TEST_F(CommandFailureTest, SaveThatRunsOutOfMemoryEndsAsStoppedAndLeavesTheWindowUsable)
{
    TempFile file(RealisticFile(1500));
    ScanFile(W(file.Path()));
    TempDir out;
    const std::u16string table = out.Join(u"entries.csv");
    m_prompts.AnswerNextFileDialog(W(table));
    m_prompts.AnswerNextMessageBox(IDOK);
    {
        // The table's text of 1,500 entries is the one large allocation.
        refusal::Scope noLargeBlocks(kLargeAllocation);
        Command(ID_CMD_SAVE);
        EXPECT_GT(refusal::Refused(), 0);
    }
    ExpectIdle();
    const auto boxes = m_prompts.MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, W(kSaveError));
    EXPECT_EQ(boxes.back().caption, L"Nestorel");
    EXPECT_EQ(boxes.back().owner, m_frame->m_hWnd);
    EXPECT_EQ(LogLines().back(), W(kSaveError));
    for (const auto& line : LogLines())
        EXPECT_NE(line.rfind(L"Saving completed: ", 0), 0u) << "logged as completed";

    // Nothing refuses the next Save.
    m_prompts.AnswerNextFileDialog(W(out.Join(u"again.csv")));
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_CMD_SAVE);
    EXPECT_EQ(MessageTexts().back(), L"Saving process completed.");
    ExpectIdle();
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

TEST_F(CommandFailureTest, LogThatRunsOutOfMemoryReleasesItsClaimAndSaysSo)
{
    TempFile file(RealisticFile(2));
    ScanFile(W(file.Path()));
    for (int i = 0; i < 200; ++i) {
        m_frame->m_strLogLine = std::wstring(300, L'x') + std::to_wstring(i);
        m_frame->SendMessage(UWM_LOG_LINE, 0, 0);
    }
    TempDir out;
    m_prompts.AnswerNextFileDialog(W(out.Join(u"log.txt")));
    m_prompts.AnswerNextMessageBox(IDOK);
    {
        refusal::Scope noLargeBlocks(kLargeAllocation);
        Command(ID_CMD_LOG);
        EXPECT_GT(refusal::Refused(), 0);
    }
    ExpectIdle();
    EXPECT_EQ(MessageTexts().back(), kLogFailed);
    EXPECT_EQ(m_prompts.MessageBoxes().back().type, UINT(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(LogLines().back(), kLogFailed);

    m_prompts.AnswerNextFileDialog(W(out.Join(u"again.txt")));
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_CMD_LOG);
    EXPECT_EQ(MessageTexts().back(), kLogSaved);
    ExpectIdle();
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

TEST_F(CommandFailureTest, OpenWhoseWorkerCannotStartPutsEverythingBack)
{
    TempFile first(Nk2Builder().Row({Unicode(0x3001, u"Ann")}).Build());
    ScanFile(W(first.Path()));
    TempFile second(RealisticFile(5), u"second.nk2");
    fw::SetThreadStarterForTesting([](fw::ThreadProc, void*) -> HANDLE { return nullptr; });
    m_prompts.AnswerNextFileDialog(W(second.Path()));
    m_prompts.AnswerNextMessageBox(IDOK);
    Command(ID_CMD_OPEN);

    ExpectIdle();
    const auto boxes = m_prompts.MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kNotStarted);
    EXPECT_EQ(boxes.back().caption, L"Nestorel");
    EXPECT_EQ(boxes.back().type, UINT(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(LogLines().back(), kNotStarted);
    // The first file's entries are gone with its rows: Save writes none of
    // them under the second file's name.
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 0);
    EXPECT_EQ(m_frame->m_pReader, nullptr);

    // The next Open scans as usual.
    fw::SetThreadStarterForTesting({});
    ScanFile(W(second.Path()));
    EXPECT_EQ(LogLines().back(), L"Scanning completed for selected file.");
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 6);
    ExpectIdle();
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

TEST(ThreadStart, AStartRecordThatCannotBeAllocatedIsAThreadNotStarted)
{
    HANDLE thread = reinterpret_cast<HANDLE>(1);
    {
        refusal::Scope nothing(1);
        thread = fw::BeginThread([](void*) -> UINT { return 0; }, nullptr);
        EXPECT_GT(refusal::Refused(), 0);
    }
    EXPECT_EQ(thread, nullptr);
}

// A worker thread held back until released: it starts the real worker then.
struct HeldWorker {
    fw::ThreadProc proc = nullptr;
    void* param = nullptr;
    HANDLE release = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = nullptr;  // the test's own handle

    ~HeldWorker()
    {
        ::SetEvent(release);
        if (thread) {
            ::WaitForSingleObject(thread, 60000);
            ::CloseHandle(thread);
        }
        ::CloseHandle(release);
    }
    static DWORD WINAPI Run(void* self)
    {
        auto* held = static_cast<HeldWorker*>(self);
        ::WaitForSingleObject(held->release, INFINITE);
        return held->proc(held->param);
    }
    HANDLE Start(fw::ThreadProc workerProc, void* workerParam)
    {
        proc = workerProc;
        param = workerParam;
        HANDLE handle = ::CreateThread(nullptr, 0, &HeldWorker::Run, this, 0, nullptr);
        ::DuplicateHandle(::GetCurrentProcess(), handle, ::GetCurrentProcess(), &thread, 0, FALSE,
                          DUPLICATE_SAME_ACCESS);
        return handle;
    }
};

// A fault ends the process with a failing code (a crash under Wine here can
// end it with 0).
LONG WINAPI EndOnFault(EXCEPTION_POINTERS* e)
{
    std::fprintf(stderr, "fault 0x%08lX at %p\n", e->ExceptionRecord->ExceptionCode,
                 e->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    ::ExitProcess(3);
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST_F(CommandFailureTest, AWorkerThatOutlivesTheWindowsWaitNeverTouchesTheFreedWindow)
{
    // The first scan's reader keeps its file open and closed to others.
    TempFile first(RealisticFile(3));
    ScanFile(W(first.Path()));
    TempFile second(RealisticFile(3), u"second.nk2");
    HeldWorker held;
    fw::SetThreadStarterForTesting(
        [&](fw::ThreadProc proc, void* param) { return held.Start(proc, param); });
    m_prompts.AnswerNextFileDialog(W(second.Path()));
    Command(ID_CMD_OPEN);
    ASSERT_TRUE(m_frame->IsScanRunning());

    // The window goes while its worker still runs; its memory is overwritten
    // and stays so. A worker that touches it faults, which ends the process.
    ::SetUnhandledExceptionFilter(&EndOnFault);
    refusal::Quarantine(true);
    m_frame->SetDestroyWaitForTesting(50);
    m_frame->DestroyWindow();
    m_frame = nullptr;
    ::SetEvent(held.release);
    ASSERT_TRUE(PumpUntil([&] { return ::WaitForSingleObject(held.thread, 0) == WAIT_OBJECT_0; }));
    DWORD code = 0;
    ASSERT_TRUE(::GetExitCodeThread(held.thread, &code));
    refusal::Quarantine(false);
    ::SetUnhandledExceptionFilter(nullptr);
    EXPECT_EQ(code, 1u);
    EXPECT_TRUE(m_prompts.MessageBoxes().size() == 1) << "a box after the window went";
    // The window's reader went with the worker and closed its file.
    HANDLE h = ::CreateFileW(W(first.Path()).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << "the first file is still held open";
    if (h != INVALID_HANDLE_VALUE)
        ::CloseHandle(h);
}

}  // namespace
