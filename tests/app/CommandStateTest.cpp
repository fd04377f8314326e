// The ribbon's Stop follows the busy flag in whichever loop runs: Log's real
// save dialog clicked past with real input, and a flag changed by another
// thread. The fixture's own pump runs no idle pass, as a modal loop runs none.
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "MainFrameFixture.h"
#include "fw/Prompts.h"
#include "panes/BrisoltTreeCtrl.h"
#include "res/resource.h"
#include "support/MouseInput.h"
#include "support/TempFile.h"

namespace {

std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

constexpr wchar_t kStopQuestion[] = L"Are you sure to stop the running process?";
constexpr wchar_t kBadLogPath[] = L"Please select valid path to save log file.";
constexpr wchar_t kNotice[] = L"Scanning completed for selected file.";
constexpr DWORD kDeadlineMs = 10000;

// Polls from a thread that runs no messages of the window's.
bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs = kDeadlineMs)
{
    const DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start >= timeoutMs)
            return false;
        ::Sleep(10);
    }
    return true;
}

// The system's save dialog as Log asks for it (ownerless, its filter,
// extension and flags); message boxes go on to the fixture's script. A hook
// runs on another thread while the dialog is open.
class RealSaveDialog : public fw::PromptAnswerer {
public:
    explicit RealSaveDialog(fw::ScriptedPrompts& script) : m_script(script) { fw::Prompts::Install(this); }
    ~RealSaveDialog() override { fw::Prompts::Install(&m_script); }

    int AnswerMessageBox(const fw::MessageBoxRequest& request) override { return m_script.AnswerMessageBox(request); }
    fw::FileDialogAnswer AnswerFileDialog(const fw::FileDialogRequest& request) override
    {
        wchar_t file[MAX_PATH] = {};
        const std::wstring filter = fw::Prompts::SystemFilter(request.filter);
        OPENFILENAMEW ofn = {};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = request.owner;
        ofn.lpstrFilter = filter.c_str();
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file;
        ofn.nMaxFile = MAX_PATH;
        ofn.lpstrDefExt = request.defaultExt.c_str();
        ofn.Flags = request.flags | OFN_EXPLORER;
        m_shown = true;
        const BOOL ok = ::GetSaveFileNameW(&ofn);
        m_shown = false;
        fw::FileDialogAnswer answer;
        answer.ok = ok != FALSE;
        if (answer.ok)
            answer.path = file;
        return answer;
    }

    std::atomic<bool> m_shown{false};

private:
    fw::ScriptedPrompts& m_script;
};

class CommandStateTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        if (!m_frame) return;
        ::SetWindowPos(m_frame->m_hWnd, HWND_TOP, 0, 0, 900, 600, SWP_SHOWWINDOW);
        ::SetForegroundWindow(m_frame->m_hWnd);
        EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == m_frame->m_hWnd; }, 3000));
        PumpPending();
        // The program's loop has gone idle once before the user's first
        // click: Stop shows grey.
        m_app.OnIdle(0);
    }

    kit::RibbonButton* Stop()
    {
        kit::RibbonButton* stop = m_frame->m_ribbonBar.GetActiveCategory()->GetPanel(0)->GetElement(1);
        EXPECT_EQ(stop->GetID(), static_cast<UINT>(ID_CMD_STOP));
        return stop;
    }
    // Read on another thread while the window's thread runs a modal loop.
    bool StopShownEnabled() { return m_stop->IsEnabled(); }
    POINT StopOnScreen()
    {
        const RECT r = m_stop->GetRect();
        POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(m_frame->m_ribbonBar.GetSafeHwnd(), &p);
        return p;
    }

    static void Send(INPUT input) { ::SendInput(1, &input, sizeof(INPUT)); }
    // A real click: the pointer moves there, then the press and release,
    // which carry the position too (Wine may place a bare button elsewhere).
    static void ClickAt(POINT screen)
    {
        Send(MouseInputAt(screen));
        EXPECT_TRUE(WaitFor([&] {
            POINT at;
            return ::GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
        }, 2000));
        Send(MouseInputAt(screen, MOUSEEVENTF_LEFTDOWN));
        ::Sleep(30);
        Send(MouseInputAt(screen, MOUSEEVENTF_LEFTUP));
    }

    kit::RibbonButton* m_stop = nullptr;
};

TEST_F(CommandStateTest, ARealClickOnStopDuringLogsDialogAsksAndAYesClearsTheFlag)
{
    m_stop = Stop();
    ASSERT_FALSE(StopShownEnabled());
    m_frame->m_pTreeCtrl->InsertItem(L"C:\\x.nk2", 0, 0, TVI_ROOT, TVI_LAST);
    RealSaveDialog dialogs(m_prompts);
    m_prompts.AnswerNextMessageBox(IDYES);  // the Stop question
    m_prompts.AnswerNextMessageBox(IDOK);   // Log's box after the dialog is cancelled

    struct Seen {
        bool dialog = false;
        bool busyWithDialog = false;
        bool enabledWithDialog = false;
        bool asked = false;
        bool cleared = false;
        bool greyedWithDialog = false;
    } seen;
    std::atomic<bool> returned{false};
    std::thread user([&] {
        HWND dialog = nullptr;
        seen.dialog = WaitFor([&] {
            return returned || (dialogs.m_shown && (dialog = FindOwnWindow(L"#32770")) && ::IsWindowVisible(dialog));
        });
        if (!dialog) return;
        seen.busyWithDialog = CRunState::Current().IsBusy() == 1;
        seen.enabledWithDialog = WaitFor([&] { return StopShownEnabled(); });
        // The ownerless dialog goes aside; the main window is clicked, and
        // comes over it, as a user would do.
        ::SetWindowPos(dialog, nullptr, 900, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT frame;
        ::GetWindowRect(m_frame->m_hWnd, &frame);
        ClickAt({(frame.left + frame.right) / 2, frame.bottom - 150});
        ClickAt(StopOnScreen());
        seen.asked = WaitFor([&] {
            for (const auto& box : m_prompts.MessageBoxes())
                if (box.text == kStopQuestion && box.owner == m_frame->m_hWnd) return true;
            return false;
        });
        seen.cleared = WaitFor([&] { return CRunState::Current().IsBusy() == 0; });
        seen.greyedWithDialog = WaitFor([&] { return !StopShownEnabled(); }) && ::IsWindow(dialog);
        // Log goes on as usual once its dialog is cancelled.
        while (!returned && ::IsWindow(dialog)) {
            ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            ::Sleep(50);
        }
    });
    // A hang ends the process instead of stalling the suite.
    std::thread watchdog([&] {
        if (!WaitFor([&] { return returned.load(); }, 60000)) {
            std::fprintf(stderr, "Log's dialog never closed\n");
            std::fflush(stderr);
            std::_Exit(3);
        }
    });
    Command(ID_CMD_LOG);
    returned = true;
    user.join();
    watchdog.join();

    EXPECT_TRUE(seen.dialog) << "Log's save dialog never showed";
    EXPECT_TRUE(seen.busyWithDialog);
    EXPECT_TRUE(seen.enabledWithDialog) << "Stop stayed grey while the flag was set";
    EXPECT_TRUE(seen.asked) << "the click on Stop was not answered by the question";
    EXPECT_TRUE(seen.cleared);
    EXPECT_TRUE(seen.greyedWithDialog) << "Stop stayed enabled after the flag was cleared";
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{kStopQuestion, kBadLogPath}));
    EXPECT_EQ(CRunState::Current().IsBusy(), 0);
    EXPECT_FALSE(StopShownEnabled());
    EXPECT_EQ(m_prompts.Unexpected(), 0);
}

TEST_F(CommandStateTest, StopFollowsTheFlagSetOnAnyThreadWithoutAnIdlePass)
{
    m_stop = Stop();
    ASSERT_FALSE(StopShownEnabled());
    CRunState& run = CRunState::Current();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool enabled;
    };
    CRunState::BusyClaim claim = 0;
    const Step steps[] = {
        {"set on another thread", [&] { std::thread([&] { run.SetBusy(1); }).join(); }, true},
        {"cleared on another thread", [&] { std::thread([&] { run.SetBusy(0); }).join(); }, false},
        {"claimed on this thread", [&] { claim = run.ClaimBusy(); }, true},
        {"released on another thread", [&] { std::thread([&] { run.ReleaseBusy(claim); }).join(); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(PumpUntil([&] { return StopShownEnabled() == step.enabled; }, kDeadlineMs)) << step.what;
    }
}

TEST_F(CommandStateTest, StopIsEnabledDuringAScanAndGreyOnceTheWorkerClearsTheFlag)
{
    m_stop = Stop();
    ASSERT_FALSE(StopShownEnabled());
    TempFile file(RealisticFile(50));
    bool enabledAtTheNotice = false;
    // The worker clears the flag after its notice has been answered.
    class NoticeHook : public fw::PromptAnswerer {
    public:
        NoticeHook(fw::ScriptedPrompts& script, std::function<void()> atNotice)
            : m_script(script), m_atNotice(std::move(atNotice))
        {
            fw::Prompts::Install(this);
        }
        ~NoticeHook() override { fw::Prompts::Install(&m_script); }
        int AnswerMessageBox(const fw::MessageBoxRequest& request) override
        {
            if (request.text == kNotice) m_atNotice();
            return m_script.AnswerMessageBox(request);
        }
        fw::FileDialogAnswer AnswerFileDialog(const fw::FileDialogRequest& request) override
        {
            return m_script.AnswerFileDialog(request);
        }

    private:
        fw::ScriptedPrompts& m_script;
        std::function<void()> m_atNotice;
    } hook(m_prompts, [&] { enabledAtTheNotice = PumpUntil([&] { return StopShownEnabled(); }, kDeadlineMs); });
    ScanFile(W(file.Path()));
    EXPECT_TRUE(enabledAtTheNotice) << "Stop stayed grey while the scan ran";
    EXPECT_TRUE(PumpUntil([&] { return !StopShownEnabled(); }, kDeadlineMs)) << "Stop stayed enabled after the scan";
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kNotice});
}

}  // namespace
