/*
 * Runs a seeded random session against the program under test and reports the first fault. Go
 * takes the cache files' state, starts the program and repeats Step until the set seconds pass.
 * Each step answers an enabled dialog or performs a random user action, and sleeps. Then
 * CheckAfterStep makes sure the window answers, the cache files are unchanged and no open box
 * leaves its owner enabled. A confirmed close lets the program end with 16, and the next step
 * starts it again; WindDown finally closes it the same way.
 */
#include "RandomRun.h"

#include <cstdio>
#include <memory>

#include "CacheFiles.h"
#include "Commands.h"
#include "DialogAnswers.h"
#include "Json.h"
#include "ProcessWindows.h"
#include "ProgramProcess.h"
#include "RandomSource.h"
#include "UserActions.h"

namespace e2e {

namespace {

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kAnswerTimeoutMs = 5000;     // the program must answer within this
constexpr DWORD kExitTimeoutMs = 15000;      // from a confirmed close to the end
constexpr DWORD kLostBoxMs = 1000;           // a box may sit over an enabled owner this long, while it opens
constexpr DWORD kDisabledAloneMs = 15000;    // a disabled main window with no box to answer
constexpr DWORD kWindDownMs = 60000;
constexpr DWORD kExpectedExitCode = 16;

struct RunSettings {
    std::wstring exe;
    std::wstring title;
    unsigned long long seed = 0;
    DWORD seconds = 0;
    std::vector<std::wstring> cacheFiles;
    std::wstring saveDir;
    std::wstring logPath;
    std::wstring pidPath;
};

// Everything before the last slash or backslash: C:\c\a.nk2 gives C:\c, and a bare name gives ".".
std::wstring FolderOf(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

AnswerNames NamesFor(const RunSettings& settings)
{
    AnswerNames names;
    names.cacheFiles = settings.cacheFiles;
    names.cacheFolder = FolderOf(settings.cacheFiles.front());
    names.missingFile = names.cacheFolder + L"\\no such file.nk2";
    // A few names, so that later saves meet earlier files (the overwrite
    // question); one named like a card that Save writes, one without extension.
    for (const wchar_t* name : {L"table.csv", L"entries.csv", L"Person 1.vcf", L"log.txt", L"notes"})
        names.saveNames.push_back(settings.saveDir + L"\\" + name);
    names.missingFolderName = settings.saveDir + L"\\no such folder\\table.csv";
    return names;
}

class Run {
public:
    explicit Run(const RunSettings& settings)
        : m_settings(settings), m_random(settings.seed), m_names(NamesFor(settings))
    {
    }

    int Go();

private:
    bool StartProgram();
    bool Step();
    bool AnswerOne(const std::vector<OpenDialog>& dialogs, bool toLeave);
    bool CheckAfterStep();
    bool CollectEnd();
    bool NothingToAnswer();
    bool ProgramEnded();
    bool WindDown();
    void Log(const std::wstring& line);
    int Fault(const std::wstring& what);
    DWORD Elapsed() const { return GetTickCount() - m_started; }
    static std::vector<OpenDialog> Answerable(const std::vector<OpenDialog>& dialogs);

    RunSettings m_settings;
    RandomSource m_random;
    AnswerNames m_names;
    CacheFiles m_cache;
    std::unique_ptr<ProgramProcess> m_program;
    std::FILE* m_log = nullptr;
    DWORD m_started = 0;
    unsigned m_step = 0;
    unsigned m_starts = 0;
    unsigned m_commands = 0;
    unsigned m_answers = 0;
    bool m_closeConfirmed = false;
    DWORD m_closeConfirmedAt = 0;
    bool m_busyRefusedClose = false;
    HWND m_lostBox = nullptr;
    DWORD m_lostBoxSince = 0;
    bool m_disabled = false;  // with nothing to answer, since m_disabledSince
    DWORD m_disabledSince = 0;
    std::wstring m_fault;
};

void Run::Log(const std::wstring& line)
{
    char stamp[32];
    // A stamp such as "    1.50 s  #3    ": seconds since m_started with two decimals, then the
    // step number padded to four.
    std::snprintf(stamp, sizeof stamp, "%8.2f s  #%-4u ", Elapsed() / 1000.0, m_step);
    // One line a step: a box's text may hold line ends.
    std::wstring flat;
    for (wchar_t c : line)
        if (c != L'\r')
            flat += c == L'\n' ? std::wstring(L" / ") : std::wstring(1, c);
    std::string text = stamp + Utf8(flat) + "\n";
    // With no log path m_log stays null and the line is dropped. The flush keeps the file current
    // even if the driver is stopped.
    if (m_log) {
        std::fwrite(text.data(), 1, text.size(), m_log);
        std::fflush(m_log);
    }
}

// Returns kExitFailed so Go can return it as is; bool callers use it as "return Fault(...),
// false". The program is not ended here; only its pid is printed.
int Run::Fault(const std::wstring& what)
{
    m_fault = what;
    Log(L"FAULT: " + what);
    PrintLine(L"FAULT after step " + std::to_wstring(m_step) + L" (seed " + std::to_wstring(m_settings.seed) +
              L"): " + what);
    if (m_program)
        PrintLine(L"program pid " + std::to_wstring(m_program->Pid()) + L" left running");
    return kExitFailed;
}

bool Run::StartProgram()
{
    // A fresh ProgramProcess for each start. The per-run flags below are reset only after Start
    // succeeds.
    m_program = std::make_unique<ProgramProcess>();
    std::wstring error;
    if (!m_program->Start(m_settings.exe, m_settings.title, kStartTimeoutMs, &error)) {
        Fault(L"start: " + error);
        return false;
    }
    ++m_starts;
    m_closeConfirmed = false;
    m_busyRefusedClose = false;
    m_lostBox = nullptr;
    m_disabled = false;
    if (!m_settings.pidPath.empty()) {
        // The pid file is rewritten on each successful start, so it names the most recent process.
        if (std::FILE* file = _wfopen(m_settings.pidPath.c_str(), L"w")) {
            std::fprintf(file, "%lu\n", m_program->Pid());
            std::fclose(file);
        }
    }
    const std::string main = HwndText(m_program->MainWindow());
    // HwndText yields only ASCII characters, so copying its chars into a wide string widens it
    // correctly.
    Log(L"start: pid " + std::to_wstring(m_program->Pid()) + L", main window " + std::wstring(main.begin(), main.end()));
    return true;
}

// The program has ended, or will after a confirmed close: waits for it,
// checks how it ended and forgets it.
bool Run::CollectEnd()
{
    // Only after a confirmed close does it wait up to kExitTimeoutMs. Otherwise Step has already
    // seen the program end, and a zero wait just confirms it.
    if (!m_program->WaitEnd(m_closeConfirmed ? kExitTimeoutMs : 0))
        return Fault(L"the close was confirmed but the program still runs after 15 s"), false;
    if (!ProgramEnded())
        return false;
    m_program.reset();
    return true;
}

// After a confirmed close, an end with 16 and unchanged cache files lets the
// run go on with a new start; any other end is a fault.
bool Run::ProgramEnded()
{
    const DWORD code = m_program->ExitCode();
    if (!m_closeConfirmed) {
        Fault(L"the program ended by itself with code " + std::to_wstring(code));
        return false;
    }
    if (code != kExpectedExitCode) {
        Fault(L"a confirmed close ended the program with code " + std::to_wstring(code) + L", not 16");
        return false;
    }
    Log(L"ended with code 16");
    // Any non-empty text from m_cache.Changed describes a change and becomes the fault.
    std::wstring changed = m_cache.Changed(true);
    if (!changed.empty()) {
        Fault(changed);
        return false;
    }
    return true;
}

std::vector<OpenDialog> Run::Answerable(const std::vector<OpenDialog>& dialogs)
{
    std::vector<OpenDialog> found;
    for (const OpenDialog& dialog : dialogs)
        if (dialog.enabled)
            found.push_back(dialog);
    return found;
}

bool Run::AnswerOne(const std::vector<OpenDialog>& dialogs, bool toLeave)
{
    // To leave, the first dialog is answered with AnswerToLeave. Otherwise m_random picks one, and
    // AnswerAtRandom answers it with the file names from NamesFor.
    const OpenDialog& dialog = dialogs[toLeave ? 0 : m_random.Below(static_cast<unsigned>(dialogs.size()))];
    Answer answer = toLeave ? AnswerToLeave(dialog) : AnswerAtRandom(dialog, m_random, m_names);
    ++m_answers;
    Log(L"answer " + answer.description + (answer.done ? L"" : L" (refused)"));
    // A refused answer is counted and logged but changes no state.
    if (!answer.done)
        return true;
    if (dialog.text == kCloseQuestion && answer.button == IDYES) {
        m_closeConfirmed = true;
        m_closeConfirmedAt = GetTickCount();
    }
    // This is overwritten on every answered dialog, so it is true only when the latest answer went
    // to the close refusal. WindDown reads it to send Stop before Close.
    m_busyRefusedClose = dialog.text == kCloseRefusal;
    // This is only logged; a dialog that stays open is not a fault by itself.
    if (answer.closes && !WaitAnswered(dialog, 3000))
        Log(L"(the dialog is still open 3 s after the answer)");
    return true;
}

bool Run::Step()
{
    ++m_step;
    if (!m_program)
        return StartProgram();
    // After a confirmed close nothing more is done to the window.
    if (m_closeConfirmed || m_program->Ended())
        return CollectEnd();
    HWND main = m_program->MainWindow();
    std::vector<OpenDialog> answerable = Answerable(DialogsOf(m_program->Pid()));
    const bool enabled = IsWindowEnabled(main) != FALSE;
    // While the main window is disabled, answering is the only thing a user could do. With it
    // enabled, answering wins only when m_random.Percent(70) holds; otherwise a random action is
    // performed. Either branch clears m_disabled, so the clock in NothingToAnswer counts only
    // consecutive stuck steps.
    if (!answerable.empty() && (!enabled || m_random.Percent(70))) {
        m_disabled = false;
        AnswerOne(answerable, false);
    } else if (enabled) {
        m_disabled = false;
        const UserAction& action = PickAction(m_random);
        ++m_commands;
        Log(action.name);
        if (!Perform(main, action))
            Log(L"(the input was refused)");
    } else if (!NothingToAnswer()) {
        return false;
    }
    // A random pause between steps, taken from m_random.Between(20, 400) milliseconds.
    Sleep(m_random.Between(20, 400));
    return CheckAfterStep();
}

// The main window is disabled and no box can be answered: a user could do
// nothing. Allowed for a while (a box on its way), then a fault that lists
// the program's top-level windows.
bool Run::NothingToAnswer()
{
    // The first stuck step only starts the clock. Later ones pass until more than kDisabledAloneMs
    // has gone by: stuck from 10000 ms, a step at 25000 is still allowed and one at 25001 is a
    // fault.
    if (!m_disabled) {
        m_disabled = true;
        m_disabledSince = GetTickCount();
        return true;
    }
    if (GetTickCount() - m_disabledSince <= kDisabledAloneMs)
        return true;
    WindowFilter filter;
    filter.pid = m_program->Pid();
    filter.visibleOnly = false;
    std::wstring windows;
    for (HWND hwnd : TopLevelWindows(filter)) {
        // Hidden windows are skipped unless they are dialogs, so the fault lists what a user sees
        // plus any hidden box.
        if (!IsWindowVisible(hwnd) && ClassOf(hwnd) != L"#32770")
            continue;
        const std::string handle = HwndText(hwnd);
        windows += L"; " + std::wstring(handle.begin(), handle.end()) + L" " + ClassOf(hwnd) + L" \"" + TextOf(hwnd) +
                   L"\"" + (IsWindowVisible(hwnd) ? L"" : L" hidden") + (IsWindowEnabled(hwnd) ? L"" : L" disabled");
    }
    return Fault(L"the main window has been disabled for 15 s with no box to answer" + windows), false;
}

bool Run::CheckAfterStep()
{
    if (m_program->Ended())
        return true;  // the next step tells a confirmed close from a crash
    // A WM_NULL round trip within kAnswerTimeoutMs. If it fails, Ended is asked again, because the
    // program may have ended during the wait.
    if (!m_program->Answers(kAnswerTimeoutMs)) {
        if (m_program->Ended())
            return true;
        return Fault(L"the main window did not answer within 5 s"), false;
    }
    std::wstring changed = m_cache.Changed(false);
    if (!changed.empty())
        return Fault(changed), false;
    // A box owned by the main window must keep it disabled.
    HWND main = m_program->MainWindow();
    HWND lost = nullptr;
    std::wstring lostText;
    // If several owned dialogs are open, the last one listed is the one tracked.
    if (IsWindowEnabled(main)) {
        for (const OpenDialog& dialog : DialogsOf(m_program->Pid())) {
            if (dialog.owner == main) {
                lost = dialog.hwnd;
                lostText = dialog.fileDialog ? L"a file dialog" : L"\"" + dialog.text + L"\"";
            }
        }
    }
    // The clock restarts whenever the offending box changes or disappears, so only the same box
    // lasting past kLostBoxMs across checks is a fault. A box first seen at t and still there at
    // t+400 is fine; at t+1100 it fails.
    if (!lost || lost != m_lostBox) {
        m_lostBox = lost;
        m_lostBoxSince = GetTickCount();
    } else if (GetTickCount() - m_lostBoxSince > kLostBoxMs) {
        return Fault(L"the main window is enabled under its own open box " + lostText), false;
    }
    return true;
}

// Ends the session: every box answered to leave, a running scan stopped, the
// window closed; the program must end with 16.
bool Run::WindDown()
{
    Log(L"winding down");
    const DWORD start = GetTickCount();
    // Each round counts as a step, and all rounds together are bounded by kWindDownMs. Once a
    // close is confirmed, the next round collects the end.
    while (GetTickCount() - start < kWindDownMs) {
        ++m_step;
        if (m_closeConfirmed || m_program->Ended())
            return CollectEnd();
        HWND main = m_program->MainWindow();
        std::vector<OpenDialog> answerable = Answerable(DialogsOf(m_program->Pid()));
        if (!answerable.empty()) {
            m_disabled = false;
            AnswerOne(answerable, true);
        } else if (!IsWindowEnabled(main)) {
            if (!NothingToAnswer())
                return false;
        } else {
            m_disabled = false;
            // A close refused for a running scan: stop it first.
            const UserAction& action = m_busyRefusedClose ? StopAction() : CloseAction();
            // Cleared after one use, so Stop is tried once before the next Close.
            m_busyRefusedClose = false;
            Log(action.name);
            Perform(main, action);
        }
        // A fixed pause instead of the random one, then the same checks as a normal step.
        Sleep(300);
        if (!CheckAfterStep())
            return false;
    }
    return Fault(L"the program did not close within 60 s of winding down"), false;
}

int Run::Go()
{
    if (!m_settings.logPath.empty())
        m_log = _wfopen(m_settings.logPath.c_str(), L"wb");
    std::wstring error;
    // Take runs before the first start; if it fails, the run ends through Fail before any program
    // is started.
    if (!m_cache.Take(m_settings.cacheFiles, &error))
        return Fail(error);
    m_started = GetTickCount();
    Log(L"seed " + std::to_wstring(m_settings.seed) + L", " + std::to_wstring(m_settings.seconds) + L" s, " +
        std::to_wstring(m_settings.cacheFiles.size()) + L" cache files");
    if (!StartProgram())
        return kExitFailed;
    // Steps run until the time is up. A step can leave no program, as right after a collected end,
    // and then WindDown is skipped.
    while (Elapsed() < m_settings.seconds * 1000) {
        if (!Step())
            return kExitFailed;
    }
    if (m_program && !WindDown())
        return kExitFailed;
    // A last check of the cache files after the program has ended.
    std::wstring changed = m_cache.Changed(true);
    if (!changed.empty())
        return Fault(changed);
    std::wstring summary = L"seed " + std::to_wstring(m_settings.seed) + L": " + std::to_wstring(m_step) +
                           L" steps, " + std::to_wstring(m_commands) + L" commands, " + std::to_wstring(m_answers) +
                           L" answers, " + std::to_wstring(m_starts) + L" starts, every exit 16, cache files unchanged";
    Log(summary);
    PrintLine(summary);
    if (m_log)
        std::fclose(m_log);
    return kExitOk;
}

}  // namespace

int RandomRun(const Args& args)
{
    // CheckOptions rejects unknown options. exe, cache-list and save-dir are required; the rest
    // have defaults, such as seed 1 and 60 seconds.
    if (!CheckOptions(args, {L"exe", L"title", L"seed", L"seconds", L"cache-list", L"save-dir", L"log", L"pid-file"}) ||
        !args.Has(L"exe") || !args.Has(L"cache-list") || !args.Has(L"save-dir"))
        return kExitUsage;
    RunSettings settings;
    settings.exe = args.Text(L"exe");
    settings.title = args.Text(L"title", L"Nestorel");
    settings.seed = static_cast<unsigned long long>(args.Number(L"seed", 1));
    settings.seconds = static_cast<DWORD>(args.Number(L"seconds", 60));
    settings.cacheFiles = ReadUtf8Lines(args.Text(L"cache-list"));
    settings.saveDir = args.Text(L"save-dir");
    settings.logPath = args.Text(L"log");
    settings.pidPath = args.Text(L"pid-file");
    // This check must come before the Run is built, since NamesFor reads the first cache file.
    if (settings.cacheFiles.empty())
        return Fail(L"no cache files in " + args.Text(L"cache-list"));
    return Run(settings).Go();
}

}  // namespace e2e
