// The main window as start-up leaves it, its four messages, the looks, help
// and the close road.

#include "MainFrameFixture.h"

#include <commctrl.h>

#include "app/Messages.h"
#include "support/GuiResources.h"
#include "fw/StdIds.h"
#include "kit/docking/DockingMode.h"
#include "kit/workspace/Workspace.h"
#include "nk2/NK2Reader.h"
#include "res/resource.h"
#include "results/BrisoltGridCtrl.h"

namespace {

// Reads the stored look from the per-user registry key under the test's key name. RRF_RT_REG_DWORD
// accepts only a DWORD value, so a missing value or one of another type returns -1, which can
// never match a look the tests expect.
int RegistryLook()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const std::wstring key = std::wstring(L"Software\\") + kTestRegistryKey + L"\\Nestorel\\BCGWorkspace";
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"ApplicationLook", RRF_RT_REG_DWORD, nullptr, &value,
                       &size) != ERROR_SUCCESS)
        return -1;
    return static_cast<int>(value);
}

TEST_F(MainFrameTest, StartsAsTheUserExpects)
{
    EXPECT_EQ(m_frame->GetWindowText(), L"Nestorel");
    EXPECT_FALSE(m_frame->m_statusBar.m_progress.IsWindowVisible());
    EXPECT_EQ(m_frame->m_captionBar.GetText(), L"Nestorel");
    // Asserted rather than expected, so a missing pane stops the test before the next line
    // dereferences it.
    ASSERT_NE(m_frame->m_statusBar.FindByID(IDW_STATUS_PANE), nullptr);
    EXPECT_EQ(m_frame->m_statusBar.FindByID(IDW_STATUS_PANE)->GetText(), L"Nestorel");
    EXPECT_EQ(m_frame->m_fileView.GetWindowText(), L"Folder List");
    EXPECT_TRUE(m_frame->m_fileView.GetCaptionButtons().empty());
    EXPECT_TRUE(m_frame->m_outputWnd.GetCaptionButtons().empty());
    EXPECT_FALSE(m_frame->m_outputWnd.HasGripper());
    EXPECT_EQ(m_frame->m_fileView.GetDockSide(), kit::DockSide::kLeft);
    EXPECT_EQ(m_frame->m_outputWnd.GetDockSide(), kit::DockSide::kBottom);
    EXPECT_NE(m_frame->m_pTreeCtrl, nullptr);
    EXPECT_NE(m_frame->m_pLogList, nullptr);
    // Asserted for the same reason: the column count below dereferences the grid.
    ASSERT_NE(m_frame->m_pGridCtrl, nullptr);
    EXPECT_EQ(m_frame->m_pGridCtrl->GetColumnCount(), 8);
    // No reader exists until a file has been opened.
    EXPECT_EQ(m_frame->m_pReader, nullptr);
    EXPECT_EQ(kit::DockingMode::Get(), 0x81u);
    // The stored look is written at every start.
    EXPECT_EQ(RegistryLook(), 215);
    // Zero means idle: nothing is running when start-up ends.
    EXPECT_EQ(CRunState::Current().IsBusy(), 0);
}

TEST_F(MainFrameTest, ProgressMessagesFollowTheirRules)
{
    kit::ProgressCtrl& bar = m_frame->m_statusBar.m_progress;
    // wParam and lParam give the range's two ends, here 0 and 70000. The position starts at zero.
    m_frame->SendMessage(UWM_PROGRESS_RANGE, 0, 70000);
    PBRANGE range = {};
    // PBM_GETRANGE fills both limits into the PBRANGE, whatever its wParam asks for as the return
    // value.
    bar.SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 70000);  // whole: not 4464, its low 16 bits
    EXPECT_EQ(bar.GetPos(), 0);

    // wParam carries the new position.
    m_frame->SendMessage(UWM_PROGRESS_POS, 12, 0);
    EXPECT_EQ(bar.GetPos(), 12);
    // Zero, and -5 (which wraps to a huge unsigned WPARAM), both leave the position at 12.
    m_frame->SendMessage(UWM_PROGRESS_POS, 0, 0);
    m_frame->SendMessage(UWM_PROGRESS_POS, static_cast<WPARAM>(-5), 0);
    EXPECT_EQ(bar.GetPos(), 12);
    m_frame->SendMessage(UWM_PROGRESS_POS, 69000, 0);
    EXPECT_EQ(bar.GetPos(), 69000);
    // 90000 lies past the top of 70000, so the bar shows its top.
    m_frame->SendMessage(UWM_PROGRESS_POS, 90000, 0);
    EXPECT_EQ(bar.GetPos(), 70000);  // clamped to the range
}

TEST_F(MainFrameTest, CaptionAndLogLinesArriveAsStored)
{
    m_frame->m_strCaptionText = L"";
    // An empty caption text is accepted, and the handler returns 1.
    EXPECT_EQ(m_frame->SendMessage(UWM_CAPTION_TEXT, 0, 0), 1);
    EXPECT_EQ(m_frame->m_captionBar.GetText(), L"");
    // Start-up may already have written lines, so the count is taken relative to this point.
    const auto before = LogLines().size();
    m_frame->m_strLogLine = L"same";
    // Both sends append a line: identical text in a row is not merged.
    m_frame->SendMessage(UWM_LOG_LINE, 0, 0);
    m_frame->SendMessage(UWM_LOG_LINE, 0, 0);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines[before], L"same");
    EXPECT_EQ(lines[before + 1], L"same");
}

TEST_F(MainFrameTest, ALookIsStoredMarkedAndLooksTheSame)
{
    // The command stores the look both in the run state and in the registry.
    Command(210);
    EXPECT_EQ(CRunState::Current().m_nApplicationLook, 210u);
    EXPECT_EQ(RegistryLook(), 210);
    // After the update, only the chosen look carries the radio mark. 215, the start-up look, no
    // longer has it.
    fw::CmdUI first(210);
    first.DoUpdate(m_frame, true);
    fw::CmdUI other(215);
    other.DoUpdate(m_frame, true);
    EXPECT_TRUE(first.m_bRadio);
    EXPECT_FALSE(other.m_bRadio);
    // A look chosen later sets standard docking back.
    EXPECT_EQ(kit::DockingMode::Get(), 0x02u);
}

TEST_F(MainFrameTest, TheTimerStepsAndWraps)
{
    kit::ProgressCtrl& bar = m_frame->m_statusBar.m_progress;
    // At 999 of 1000 a tick steps to 1000. The next tick, at the top, wraps to 0, and the one
    // after that steps to 1.
    bar.SetRange32(0, 1000);
    bar.SetPos(999);
    m_frame->SendMessage(WM_TIMER, IDT_PROGRESS, 0);
    EXPECT_EQ(bar.GetPos(), 1000);
    m_frame->SendMessage(WM_TIMER, IDT_PROGRESS, 0);
    EXPECT_EQ(bar.GetPos(), 0);
    m_frame->SendMessage(WM_TIMER, IDT_PROGRESS, 0);
    EXPECT_EQ(bar.GetPos(), 1);
    // Only IDT_PROGRESS moves the bar, so timer 7 leaves it at 1.
    m_frame->SendMessage(WM_TIMER, 7, 0);  // another timer: default processing only
    EXPECT_EQ(bar.GetPos(), 1);
    // 3000 in a range of 0..5000 is left alone by a tick, unlike 999 in 0..1000.
    bar.SetRange32(0, 5000);
    bar.SetPos(3000);
    m_frame->SendMessage(WM_TIMER, IDT_PROGRESS, 0);
    EXPECT_EQ(bar.GetPos(), 3000);

    // The grouping of 70,000 rows at its row 1000: a tick leaves its range.
    m_frame->SendMessage(UWM_PROGRESS_RANGE, 0, 70000);
    m_frame->SendMessage(UWM_PROGRESS_POS, 1000, 0);
    m_frame->SendMessage(WM_TIMER, IDT_PROGRESS, 0);
    int low = -1;
    int high = -1;
    // The tick must keep the range top at 70000 and the position at 1000.
    bar.GetRange(low, high);
    EXPECT_EQ(high, 70000);
    EXPECT_EQ(bar.GetPos(), 1000);
    m_frame->SendMessage(UWM_PROGRESS_POS, 900, 0);
    m_frame->SendMessage(WM_TIMER, IDT_PROGRESS, 0);
    EXPECT_EQ(bar.GetPos(), 901) << "below 1000 the timer still steps";
}

TEST_F(MainFrameTest, StopIsEnabledExactlyWhileBusy)
{
    fw::CmdUI stop(ID_CMD_STOP);
    // Idle, Stop is disabled.
    stop.DoUpdate(m_frame, true);
    EXPECT_FALSE(stop.m_bEnabled);
    CRunState::Current().SetBusy(1);
    fw::CmdUI busyStop(ID_CMD_STOP);
    busyStop.DoUpdate(m_frame, true);
    EXPECT_TRUE(busyStop.m_bEnabled);
    // Busy disables nothing else: each of these commands stays enabled.
    for (UINT id : {ID_CMD_OPEN, ID_CMD_SAVE, ID_CMD_LOG, ID_CMD_HELP, ID_CMD_ABOUT}) {
        fw::CmdUI ui(id);
        ui.DoUpdate(m_frame, true);
        EXPECT_TRUE(ui.m_bEnabled) << id;
    }
    // Left busy, the frame would refuse a close, as the next test shows.
    CRunState::Current().SetBusy(0);
}

TEST_F(MainFrameTest, CloseIsRefusedWhileBusyAndAskedOtherwise)
{
    // Busy: the information box is answered OK and the close is refused.
    CRunState::Current().SetBusy(1);
    m_prompts.AnswerNextMessageBox(IDOK);
    m_frame->SendMessage(WM_CLOSE);
    CRunState::Current().SetBusy(0);
    // Idle: the question is answered No, so nothing is logged and the window stays.
    m_prompts.AnswerNextMessageBox(IDNO);
    const auto linesBefore = LogLines().size();
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(LogLines().size(), linesBefore);
    EXPECT_TRUE(m_frame->IsWindow());

    const auto boxes = m_prompts.MessageBoxes();
    // Exactly one box comes from each close attempt.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"Please stop the running process to close the application.");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(boxes[1].text, L"Do you want to close the application?");
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(boxes[1].caption, L"Nestorel");
}

TEST_F(MainFrameTest, ConfirmedCloseLogsAndQuitsWithSixteen)
{
    // Yes logs the closing line and posts the quit. The window itself is not destroyed by this
    // handler.
    m_prompts.AnswerNextMessageBox(IDYES);
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(LogLines().back(), L"Application has been closed.");
    EXPECT_TRUE(m_frame->IsWindow());  // not destroyed before the loop ends
    MSG msg;
    bool quit = false;
    // Drains the queue, dispatching everything else. The WM_QUIT that PeekMessage removes carries
    // the exit code in wParam.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = true;
            EXPECT_EQ(msg.wParam, 16u);
            break;
        }
        ::DispatchMessageW(&msg);
    }
    EXPECT_TRUE(quit);
}

}  // namespace

namespace {

// Runs the frame's update handler for id through a CmdUI and reports whether the handler enabled
// it.
bool Enabled(CMainFrame* frame, UINT id)
{
    fw::CmdUI ui(id);
    ui.DoUpdate(frame, true);
    return ui.m_bEnabled;
}

TEST_F(MainFrameTest, TheClassicMenuCommands)
{
    // Edit items, Recent File and the pane keys have nothing behind them.
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_MRU_FILE1})
        EXPECT_FALSE(Enabled(m_frame, id)) << id;
    // 210 and 218 are the two ends of the look commands cycled through in the leak test below.
    for (UINT id : {UINT(ID_FILE_NEW), UINT(ID_FILE_OPEN), UINT(ID_FILE_SAVE), UINT(ID_FILE_SAVE_AS), UINT(ID_APP_EXIT), UINT(ID_VIEW_STATUS_BAR),
                    UINT(ID_VIEW_CAPTIONBAR), 210u, 218u})
        EXPECT_TRUE(Enabled(m_frame, id)) << id;

    // The first toggle hides the status bar and clears its check mark; the second shows it again.
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(m_frame->m_statusBar.IsWindowVisible());
    fw::CmdUI check(ID_VIEW_STATUS_BAR);
    check.DoUpdate(m_frame, true);
    EXPECT_EQ(check.m_nCheck, 0);
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(m_frame->m_statusBar.IsWindowVisible());

    // Hidden beforehand, so the command has to show the caption bar.
    m_frame->m_captionBar.ShowWindow(SW_HIDE);
    Command(ID_VIEW_CAPTIONBAR);
    EXPECT_TRUE(m_frame->m_captionBar.IsWindowVisible());

    // Exit takes the close road: the question, answered No here.
    m_prompts.AnswerNextMessageBox(IDNO);
    // Pumping lets a close that goes through the queue be handled before the boxes are read.
    Command(ID_APP_EXIT);
    PumpPending();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Do you want to close the application?"});
    EXPECT_TRUE(m_frame->IsWindow());
}

}  // namespace

namespace {

TEST_F(MainFrameTest, LookChangesLeakNothing)
{
    // Warm up with a whole round: what the first paints make once (fonts,
    // cached DCs; more of them on a fresh Wine prefix) is no leak. A leak
    // shows as growth in every round.
    for (int i = 0; i < 100; ++i) {
        // 210 + i % 9 cycles through the nine looks 210..218. Over 100 rounds, 210 is chosen 12
        // times and each other look 11 times.
        Command(210 + i % 9);
        PumpPending();
    }
    // The snapshot is taken after the warm-up, so only growth during the second round counts.
    const GuiLeakCheck leaks;
    for (int i = 0; i < 100; ++i) {
        Command(210 + i % 9);
        PumpPending();
    }
    leaks.Expect(9, 0, "100 look changes");
}

TEST_F(MainFrameTest, AboutBoxesLeakNothing)
{
    // What the first boxes make once (Wine's dialog fonts and caches) is no leak.
    for (int i = 0; i < 20; ++i)
        CommandClosingDialogWithOk(ID_CMD_ABOUT);
    PumpPending();
    const GuiLeakCheck leaks;
    for (int i = 0; i < 100; ++i)
        CommandClosingDialogWithOk(ID_CMD_ABOUT);
    PumpPending();
    // A leak grows with every box: a hundred or more.
    // Wine keeps a few objects now and then (seen: nine).
    leaks.Expect(20, 0, "100 about boxes");
}

}  // namespace
