/*
 * Subcommands that find a process's dialogs by --pid and --caption, list them as JSON, press their
 * buttons, and answer message boxes and file dialogs. The finding polls FindDialogs through
 * WaitUntil for up to --timeout ms, 10000 by default. A dialog with a file-name edit counts as a
 * file dialog; any other counts as a message box. After pressing, the commands wait for the dialog
 * to close or to ask back, so that a later command does not meet the same window.
 */
#include <windows.h>

#include "Commands.h"
#include "Dialogs.h"
#include "Json.h"
#include "ProcessWindows.h"

namespace e2e {

namespace {

DialogFilter FilterFrom(const Args& args)
{
    DialogFilter filter;
    // A missing --pid gives 0.
    filter.pid = static_cast<DWORD>(args.Number(L"pid", 0));
    // The caption is matched whenever --caption is present, so a bare "--caption" asks for an
    // empty caption.
    filter.matchCaption = args.Has(L"caption");
    filter.caption = args.Text(L"caption");
    return filter;
}

DWORD Timeout(const Args& args) { return static_cast<DWORD>(args.Number(L"timeout", kDefaultTimeoutMs)); }

std::wstring ButtonList(HWND dialog)
{
    std::wstring list;
    // Builds the hint printed on failure, for example ` 1="OK" 2="Cancel"`.
    for (HWND button : Descendants(dialog, L"Button", -1)) {
        if (IsWindowVisible(button))
            list += L" " + std::to_wstring(ControlId(button)) + L"=\"" + TextOf(button) + L"\"";
    }
    return list;
}

}  // namespace

int ListDialogs(const Args& args)
{
    if (!CheckOptions(args, {L"pid", L"caption", L"timeout"}))
        return kExitUsage;
    DialogFilter filter = FilterFrom(args);
    std::vector<HWND> found;
    // With --timeout, wait for at least one; without, answer at once (maybe []).
    WaitUntil(static_cast<DWORD>(args.Number(L"timeout", 0)), [&] { return !(found = FindDialogs(filter)).empty(); });
    std::vector<std::string> items;
    for (HWND dialog : found)
        items.push_back(DialogJson(dialog));
    PrintLine(JsonArray(items));
    return kExitOk;
}

int Click(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"id"}) || !args.Has(L"hwnd") || !args.Has(L"id"))
        return kExitUsage;
    HWND dialog = args.Hwnd(L"hwnd");
    if (!PressButton(dialog, static_cast<long>(args.Number(L"id"))))
        return Fail(L"no visible button with that id; buttons:" + ButtonList(dialog));
    return kExitOk;
}

int AnswerBox(const Args& args)
{
    if (!CheckOptions(args, {L"pid", L"caption", L"button", L"timeout", L"keep"}) || !args.Has(L"button"))
        return kExitUsage;
    DialogFilter filter = FilterFrom(args);
    HWND box = nullptr;
    auto look = [&] {
        for (HWND dialog : FindDialogs(filter)) {
            // File dialogs are skipped, so only a message box is answered.
            if (!FileNameEdit(dialog)) {
                box = dialog;
                return true;
            }
        }
        return false;
    };
    if (!WaitUntil(Timeout(args), look))
        return Fail(L"no message box appeared");
    // The message is read before the press, because the box may be gone at once.
    std::wstring text = MessageText(box);
    if (!PressButton(box, static_cast<long>(args.Number(L"button"))))
        return Fail(L"the box \"" + text + L"\" has no such button; buttons:" + ButtonList(box));
    // Wait for it to close, so that the next look cannot find the same box again.
    if (!args.Has(L"keep") && !WaitUntil(Timeout(args), [&] { return !IsWindow(box) || !IsWindowVisible(box); }))
        return Fail(L"the box did not close");
    PrintLine(text);
    return kExitOk;
}

namespace {

// With --time-box: after OK, looks for the program's next message box every
// --poll ms (5 by default) and prints "box MS TEXT", MS counted from posting
// OK to seeing the box (so it includes up to one poll). The box stays open.
int TimeToBox(HWND fileDialog, DWORD pid, const LARGE_INTEGER& okPosted, DWORD pollMs, DWORD timeoutMs)
{
    // A box here is any visible dialog of the process that is neither the file dialog nor owned by
    // it, and that has no file-name edit of its own.
    DialogFilter filter;
    filter.pid = pid;
    HWND box = nullptr;
    LARGE_INTEGER seen = {}, frequency = {};
    const DWORD start = GetTickCount();
    for (;;) {
        for (HWND dialog : FindDialogs(filter)) {
            if (dialog != fileDialog && GetWindow(dialog, GW_OWNER) != fileDialog && IsWindowVisible(dialog) &&
                !FileNameEdit(dialog)) {
                box = dialog;
                break;
            }
        }
        if (box)
            break;
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps.
        if (GetTickCount() - start >= timeoutMs)
            return Fail(L"no message box appeared after OK");
        Sleep(pollMs);
    }
    QueryPerformanceCounter(&seen);
    QueryPerformanceFrequency(&frequency);
    // Counter ticks over frequency give seconds. For example, 2,500,000 ticks at 10,000,000 a
    // second gives 250.0 ms.
    const double ms = static_cast<double>(seen.QuadPart - okPosted.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
    wchar_t figure[32];
    swprintf(figure, 32, L"%.1f", ms);
    PrintLine(L"box " + std::wstring(figure) + L" " + MessageText(box));
    return kExitOk;
}

}  // namespace

int FileDialog(const Args& args)
{
    // Exactly one of --path and --cancel must be given, and --time-box needs --path.
    if (!CheckOptions(args, {L"pid", L"caption", L"path", L"cancel", L"timeout", L"time-box", L"poll"}) ||
        args.Has(L"path") == args.Has(L"cancel") || (args.Has(L"time-box") && !args.Has(L"path")))
        return kExitUsage;
    DialogFilter filter = FilterFrom(args);
    HWND dialog = nullptr;
    HWND edit = nullptr;
    auto look = [&] {
        for (HWND candidate : FindDialogs(filter)) {
            if ((edit = FileNameEdit(candidate)) != nullptr) {
                dialog = candidate;
                return true;
            }
        }
        return false;
    };
    if (!WaitUntil(Timeout(args), look))
        return Fail(L"no file dialog appeared");
    if (args.Has(L"cancel")) {
        if (!PressButton(dialog, IDCANCEL))
            return Fail(L"no Cancel button");
    } else {
        if (!SetTextOf(edit, args.Text(L"path")))
            return Fail(L"the file name was refused");
        // The counter is read before OK is posted, so the measured time includes the posting.
        LARGE_INTEGER okPosted = {};
        QueryPerformanceCounter(&okPosted);
        if (!PressButton(dialog, IDOK))
            return Fail(L"no OK button");
        if (args.Has(L"time-box"))
            return TimeToBox(dialog, ProcessOf(dialog), okPosted, static_cast<DWORD>(args.Number(L"poll", 5)),
                             static_cast<DWORD>(args.Number(L"timeout", 600000)));
    }
    // Either the dialog closes, or it stays and asks something ("File does not exist", overwrite).
    DialogFilter prompts;
    prompts.owner = dialog;
    std::vector<HWND> asked;
    bool settled = WaitUntil(Timeout(args), [&] {
        return !IsWindow(dialog) || !IsWindowVisible(dialog) || !(asked = FindDialogs(prompts)).empty();
    });
    if (!settled)
        return Fail(L"the file dialog stayed open");
    if (!asked.empty()) {
        // Only the first prompt is printed, and a prompt still counts as success.
        PrintLine(L"prompt " + MessageText(asked.front()));
        return kExitOk;
    }
    PrintLine("closed");
    return kExitOk;
}

}  // namespace e2e
