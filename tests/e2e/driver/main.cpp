// nestorel_driver: drives a Windows program from another process for the
// end-to-end tests. One subcommand a run; see Usage().
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "Commands.h"
#include "Json.h"
#include "RandomRun.h"

namespace {

// One row of the dispatch table: the name typed after the program, the function that runs it, and
// the options text that Usage prints after the name.
struct Subcommand {
    const wchar_t* name;
    int (*run)(const e2e::Args&);
    const char* usage;
};

// Post and Send give PostOrSend's two modes the plain signature that the table needs.
int Post(const e2e::Args& args) { return e2e::PostOrSend(args, false); }
int Send(const e2e::Args& args) { return e2e::PostOrSend(args, true); }

// wmain looks a name up here by exact, case-sensitive match; the order only sets the order in
// which Usage lists them.
const Subcommand kSubcommands[] = {
    {L"find-process", e2e::FindProcess, "--name EXE [--exclude PID,PID] [--timeout MS]  -> pids, one a line"},
    {L"terminate", e2e::Terminate, "--pid PID [--code N]"},
    {L"mutex", e2e::Mutex, "--name N  -> exists (exit 0) | absent (exit 1)"},
    {L"wait-window", e2e::WaitWindow,
     "[--class C] [--not-class C] [--title T] [--pid P] [--hidden] [--gone] [--timeout MS]  -> HWND"},
    {L"windows", e2e::ListWindows, "[--class C] [--title T] [--pid P] [--hidden]  -> JSON array of window-info"},
    {L"find-child", e2e::FindChild, "--parent H [--class C] [--id N] [--text T] [--timeout MS]  -> HWNDs"},
    {L"window-info", e2e::WindowInfo, "--hwnd H [--id N]  -> JSON"},
    {L"get-text", e2e::GetText, "--hwnd H [--id N]  -> text"},
    {L"set-text", e2e::SetText, "--hwnd H [--id N] --text T"},
    {L"post", Post, "--hwnd H --msg M [--wparam W] [--lparam L]"},
    {L"send", Send, "--hwnd H --msg M [--wparam W] [--lparam L] [--timeout MS]  -> result"},
    {L"command", e2e::Command, "--hwnd H --id N [--code C] [--send]  (WM_COMMAND, posted unless --send)"},
    {L"gui-resources", e2e::GuiResources, "--pid P  -> JSON {gdi, user, windows}"},
    {L"metric", e2e::SystemMetric, "--index N  -> GetSystemMetrics(N)"},
    {L"tick-count", e2e::TickCount, "-> GetTickCount()"},
    {L"dialogs", e2e::ListDialogs, "[--pid P] [--caption C] [--timeout MS]  -> JSON array"},
    {L"click", e2e::Click, "--hwnd DIALOG --id N  (BM_CLICK, posted)"},
    {L"answer-box", e2e::AnswerBox, "[--pid P] [--caption C] --button N [--keep] [--timeout MS]  -> message text"},
    {L"file-dialog", e2e::FileDialog, "[--pid P] [--caption C] (--path PATH | --cancel) [--timeout MS]  -> closed | prompt TEXT\n"
     "      with --path and --time-box [--poll MS]: -> box MS TEXT, the time from OK to the next message box"},
    {L"listview-texts", e2e::ListViewTexts, "--hwnd H [--column K | --all-columns] [--json]  -> one line an item"},
    {L"treeview-texts", e2e::TreeViewTexts, "--hwnd H [--json]  -> one line an item, indented by depth"},
    {L"random-run", e2e::RandomRun,
     "--exe EXE --cache-list FILE --save-dir DIR [--seed N] [--seconds N] [--title T] [--log FILE] [--pid-file FILE]\n"
     "      starts EXE and works it at random; exit 0 when nothing went wrong"},
};

// Writes every subcommand's line to stderr, so the usage text never mixes with a subcommand's
// output on stdout.
int Usage()
{
    std::string text = "usage: nestorel_driver SUBCOMMAND [OPTIONS]\n"
                       "numbers and HWNDs are decimal or 0x-hex; exit 0 ok, 1 failed or timed out, 2 usage\n";
    for (const auto& command : kSubcommands)
        text += "  " + e2e::Utf8(command.name) + " " + command.usage + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    return e2e::kExitUsage;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // UTF-8 bytes go out unchanged, with bare line feeds.
    _setmode(_fileno(stdout), _O_BINARY);
    // Without a subcommand name there is nothing to run.
    if (argc < 2)
        return Usage();
    std::wstring name = argv[1];
    for (const auto& command : kSubcommands) {
        if (name == command.name) {
            // Options start at argv[2], after the subcommand's name. A subcommand only has to
            // return kExitUsage for the full usage text to be printed here.
            int code = command.run(e2e::Args(argc, argv, 2));
            return code == e2e::kExitUsage ? Usage() : code;
        }
    }
    // An unknown subcommand name also ends in the usage text and kExitUsage.
    return Usage();
}
