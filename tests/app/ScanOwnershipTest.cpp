// Who may end a busy state, and how a scan ends when its window or its
// commands move on without it: the real main window, prompts answered from a
// script, with work run while a chosen prompt is open.
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

#include "MainFrameFixture.h"
#include "fw/StdIds.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"
#include "support/TempFile.h"

namespace {

std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

constexpr wchar_t kStopQuestion[] = L"Are you sure to stop the running process?";
constexpr wchar_t kNotice[] = L"Scanning completed for selected file.";
constexpr wchar_t kBusyText[] = L"Please stop the running process to continue the next process.";
constexpr wchar_t kCloseBusy[] = L"Please stop the running process to close the application.";

// Passes prompts on to the fixture's script, but first runs a piece of work
// while a chosen one is open: a message box by its text, or the next file
// dialog. Each piece runs once.
class PromptHooks : public fw::PromptAnswerer {
public:
    explicit PromptHooks(fw::ScriptedPrompts& script) : m_script(script) { fw::Prompts::Install(this); }
    ~PromptHooks() override { fw::Prompts::Install(&m_script); }

    void WhileBoxIsOpen(const std::wstring& text, std::function<void()> work)
    {
        m_boxText = text;
        m_boxWork = std::move(work);
    }
    void WhileNextFileDialogIsOpen(std::function<void()> work) { m_dialogWork = std::move(work); }

    int AnswerMessageBox(const fw::MessageBoxRequest& request) override
    {
        if (m_boxWork && request.text == m_boxText) {
            m_boxThread = ::GetCurrentThreadId();
            Take(m_boxWork)();
        }
        return m_script.AnswerMessageBox(request);
    }
    fw::FileDialogAnswer AnswerFileDialog(const fw::FileDialogRequest& request) override
    {
        if (m_dialogWork)
            Take(m_dialogWork)();
        return m_script.AnswerFileDialog(request);
    }

    // The thread that showed the hooked box.
    std::atomic<DWORD> m_boxThread{0};

private:
    static std::function<void()> Take(std::function<void()>& work)
    {
        std::function<void()> taken = std::move(work);
        work = nullptr;
        return taken;
    }

    fw::ScriptedPrompts& m_script;
    std::wstring m_boxText;
    std::function<void()> m_boxWork;
    std::function<void()> m_dialogWork;
};

// Ends the process when a step hangs, so that a deadlock fails the test
// instead of stalling the suite.
class Watchdog {
public:
    Watchdog(DWORD timeoutMs, const char* what)
        : m_thread([this, timeoutMs, what] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_disarmed; })) {
                  std::fprintf(stderr, "hung: %s\n", what);
                  std::fflush(stderr);
                  ::ExitProcess(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    std::thread m_thread;
};

class ScanOwnershipTest : public MainFrameTest {
protected:
    void StartScan(const std::u16string& path)
    {
        m_prompts.AnswerNextFileDialog(W(path));
        Command(ID_CMD_OPEN);
        ASSERT_TRUE(m_frame->IsScanRunning());
    }
    void WaitForTheScansEnd() { ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsScanRunning(); })); }
    std::wstring LastTotal() const
    {
        const auto lines = LogLines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->rfind(L"Total records found: ", 0) == 0)
                return *it;
        return L"";
    }
};

TEST_F(ScanOwnershipTest, LogsEndLeavesAScanStartedDuringItsDialogRunning)
{
    TempFile first(RealisticFile(2));
    ScanFile(W(first.Path()));  // Log needs an opened file
    TempFile big(RealisticFile(1500), u"big.nk2");
    PromptHooks hooks(m_prompts);
    // Log's dialog has no owner: the main window still takes Stop and Open.
    hooks.WhileNextFileDialogIsOpen([&] {
        m_prompts.AnswerNextMessageBox(IDYES);
        Command(ID_CMD_STOP);
        ASSERT_EQ(CRunState::Current().IsBusy(), 0);
        StartScan(big.Path());
        m_prompts.CancelNextFileDialog();      // Log's own dialog
        m_prompts.AnswerNextMessageBox(IDOK);  // "Please select valid path to save log file."
    });
    Command(ID_CMD_LOG);
    EXPECT_EQ(CRunState::Current().IsBusy(), 1) << "Log's end cleared the scan's busy state";
    m_prompts.AnswerNextMessageBox(IDOK);  // the scan's notice
    WaitForTheScansEnd();
    EXPECT_EQ(LastTotal(), L"Total records found: [1501]");
    EXPECT_EQ(m_frame->m_pGridCtrl->GetRowCount(), 1501);
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

TEST_F(ScanOwnershipTest, AStopQuestionAnsweredAfterItsScanEndedStopsNoLaterScan)
{
    TempFile first(RealisticFile(20));
    TempFile second(RealisticFile(1500), u"second.nk2");
    PromptHooks hooks(m_prompts);
    // The question stays open while its scan ends and another one starts.
    hooks.WhileBoxIsOpen(kStopQuestion, [&] {
        m_prompts.AnswerNextMessageBox(IDOK);  // the first scan's notice
        WaitForTheScansEnd();
        StartScan(second.Path());
        m_prompts.AnswerNextMessageBox(IDYES);  // the question, answered late
    });
    StartScan(first.Path());
    Command(ID_CMD_STOP);
    EXPECT_EQ(CRunState::Current().IsBusy(), 1) << "a late Yes stopped a later scan";
    m_prompts.AnswerNextMessageBox(IDOK);
    WaitForTheScansEnd();
    EXPECT_EQ(LastTotal(), L"Total records found: [1501]");
    EXPECT_EQ(LogLines().back(), kNotice);
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

TEST_F(ScanOwnershipTest, AStoppedScanRefusesEverythingUntilItsWorkerHasReturned)
{
    TempFile file(RealisticFile(3000));
    StartScan(file.Path());
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pGridCtrl->GetRowCount() > 10; }));
    const DWORD uiThread = ::GetCurrentThreadId();
    int rowsAdded = -1;
    int position = -1;
    PromptHooks hooks(m_prompts);
    // The worker waits for its notice: the flag is clear, the scan still runs.
    hooks.WhileBoxIsOpen(kNotice, [&] {
        ASSERT_EQ(CRunState::Current().IsBusy(), 0);
        ASSERT_TRUE(m_frame->IsScanRunning());
        rowsAdded = m_frame->m_pGridCtrl->GetRowCount();
        position = m_frame->m_statusBar.m_progress.GetPos();
        for (int i = 0; i < 4; ++i)
            m_prompts.AnswerNextMessageBox(IDOK);
        Command(ID_CMD_OPEN);
        m_frame->SendMessage(WM_CLOSE);
        Command(ID_CMD_LOG);
        Command(ID_CMD_SAVE);
        m_prompts.AnswerNextMessageBox(IDOK);  // the notice itself
    });
    m_prompts.AnswerNextMessageBox(IDYES);
    Command(ID_CMD_STOP);
    WaitForTheScansEnd();

    EXPECT_EQ(hooks.m_boxThread.load(), uiThread) << "the notice must come from the user-interface thread";
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{kStopQuestion, kBusyText, kCloseBusy, kBusyText, kBusyText,
                                                         kNotice}));
    EXPECT_EQ(m_prompts.FileDialogs().size(), 1u);  // the first Open's alone
    EXPECT_LT(rowsAdded, 3001);
    EXPECT_EQ(position, 3001) << "after a Stop the bar shows the rows found, not the rows added";
    EXPECT_EQ(LastTotal(), L"Total records found: [" + std::to_wstring(rowsAdded) + L"]");
}

TEST_F(ScanOwnershipTest, DestroyingTheWindowDuringAScanEndsTheWorkerWithoutANotice)
{
    TempFile file(RealisticFile(3000));
    StartScan(file.Path());
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pGridCtrl->GetRowCount() > 10; }));
    ASSERT_TRUE(m_frame->IsScanRunning());
    {
        Watchdog watchdog(60000, "destroying the main window during a scan");
        m_frame->m_bAutoDelete = false;  // kept, to ask about its worker afterwards
        m_frame->DestroyWindow();
        EXPECT_FALSE(m_frame->IsScanRunning());
        EXPECT_EQ(CRunState::Current().IsBusy(), 0);
        delete m_frame;
        m_frame = nullptr;
    }
    EXPECT_TRUE(m_prompts.MessageBoxes().empty());
    PumpPending();
}

}  // namespace

namespace {

// The main window answers during Log's ownerless dialog, but the menu's file
// commands open no second file dialog inside it while the flag is set.
TEST_F(ScanOwnershipTest, TheMenusFileCommandsOpenNoDialogWhileBusy)
{
    TempFile file(RealisticFile(2));
    ScanFile(W(file.Path()));
    PromptHooks hooks(m_prompts);
    hooks.WhileNextFileDialogIsOpen([&] {
        for (UINT id : {UINT(ID_FILE_OPEN), UINT(ID_FILE_SAVE), UINT(ID_FILE_SAVE_AS)})
            Command(id);
        m_prompts.CancelNextFileDialog();
        m_prompts.AnswerNextMessageBox(IDOK);
    });
    Command(ID_CMD_LOG);
    EXPECT_EQ(m_prompts.FileDialogs().size(), 2u);  // the scan's and Log's
    // Not busy: they answer again.
    m_prompts.CancelNextFileDialog();
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_prompts.FileDialogs().size(), 3u);
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

}  // namespace
