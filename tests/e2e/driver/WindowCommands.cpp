/*
 * Carries out the driver's subcommands that find processes, windows and controls, read or change
 * them, and send them messages. Each subcommand here takes the parsed Args and rejects unknown
 * options through CheckOptions. It returns kExitUsage when a required option is missing, which
 * lets main print the usage text. Failures print an error and return kExitFailed through Fail, and
 * results are printed one a line or as JSON. Lookups that may race the program under test poll
 * through WaitUntil with a lambda that refills a found vector shared with the code after the wait.
 */
#include <windows.h>

#include "Commands.h"
#include "Json.h"
#include "ProcessWindows.h"

namespace e2e {

namespace {

// Splits at commas and keeps each part that ParseNumber reads as 0 or more; a part it rejects
// takes the default -1 and is dropped. A trailing comma adds no part, because start then equals
// the size and the loop ends.
std::vector<DWORD> NumberList(const std::wstring& text)
{
    std::vector<DWORD> numbers;
    size_t start = 0;
    while (start < text.size()) {
        size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos)
            comma = text.size();
        long long value = ParseNumber(text.substr(start, comma - start), -1);
        if (value >= 0)
            numbers.push_back(static_cast<DWORD>(value));
        start = comma + 1;
    }
    return numbers;
}

// The window --hwnd, or its descendant with the control id --id.
HWND ControlOrWindow(const Args& args)
{
    HWND hwnd = args.Hwnd(L"hwnd");
    if (!args.Has(L"id"))
        return hwnd;
    // When several descendants share the id, only the first is used. None gives null, which the
    // callers' IsWindow check turns into a failure.
    std::vector<HWND> found = Descendants(hwnd, L"", static_cast<long>(args.Number(L"id", -1)));
    return found.empty() ? nullptr : found.front();
}

}  // namespace

bool CheckOptions(const Args& args, std::initializer_list<const wchar_t*> accepted)
{
    std::wstring unknown = args.Unknown(accepted);
    if (unknown.empty())
        return true;
    PrintError(L"error: unknown option " + unknown);
    return false;
}

int Fail(const std::wstring& message)
{
    PrintError(L"error: " + message);
    return kExitFailed;
}

int FindProcess(const Args& args)
{
    if (!CheckOptions(args, {L"name", L"exclude", L"timeout"}) || !args.Has(L"name"))
        return kExitUsage;
    std::vector<DWORD> excluded = NumberList(args.Text(L"exclude"));
    std::vector<DWORD> found;
    // The lambda clears found first, so each poll replaces the earlier list instead of adding to
    // it.
    auto look = [&] {
        found.clear();
        for (DWORD pid : ProcessesNamed(args.Text(L"name"))) {
            bool skip = false;
            for (DWORD other : excluded)
                skip = skip || other == pid;
            if (!skip)
                found.push_back(pid);
        }
        return !found.empty();
    };
    // Without --timeout an empty answer is a valid one (nothing runs yet).
    if (!args.Has(L"timeout")) {
        look();
    } else if (!WaitUntil(static_cast<DWORD>(args.Number(L"timeout", kDefaultTimeoutMs)), look)) {
        return Fail(L"no process " + args.Text(L"name"));
    }
    for (DWORD pid : found)
        PrintLine(std::to_string(pid));
    return kExitOk;
}

int Terminate(const Args& args)
{
    if (!CheckOptions(args, {L"pid", L"code"}) || !args.Has(L"pid"))
        return kExitUsage;
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(args.Number(L"pid")));
    if (!process)
        return Fail(L"cannot open the process");
    BOOL done = TerminateProcess(process, static_cast<UINT>(args.Number(L"code", 1)));
    // Waits up to 5 s for the process to end. The wait's result is not checked, so the exit code
    // reflects TerminateProcess alone.
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    return done ? kExitOk : Fail(L"TerminateProcess failed");
}

int Mutex(const Args& args)
{
    if (!CheckOptions(args, {L"name"}) || !args.Has(L"name"))
        return kExitUsage;
    // Any failure to open the mutex, including one for lack of rights, is reported as absent. An
    // existing handle is closed at once, so the check holds nothing open.
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, args.Text(L"name").c_str());
    if (!mutex) {
        PrintLine("absent");
        return kExitFailed;
    }
    CloseHandle(mutex);
    PrintLine("exists");
    return kExitOk;
}

int WaitWindow(const Args& args)
{
    if (!CheckOptions(args, {L"class", L"not-class", L"title", L"pid", L"timeout", L"hidden", L"gone"}))
        return kExitUsage;
    WindowFilter filter;
    filter.className = args.Text(L"class");
    filter.notClassName = args.Text(L"not-class");
    // matchTitle tells an absent --title apart from an empty one.
    filter.matchTitle = args.Has(L"title");
    filter.title = args.Text(L"title");
    filter.pid = static_cast<DWORD>(args.Number(L"pid", 0));
    filter.visibleOnly = !args.Has(L"hidden");
    DWORD timeout = static_cast<DWORD>(args.Number(L"timeout", kDefaultTimeoutMs));
    std::vector<HWND> found;
    // --gone turns the wait around: success means no matching window is left within the time, and
    // nothing is printed.
    if (args.Has(L"gone")) {
        if (!WaitUntil(timeout, [&] { return TopLevelWindows(filter).empty(); }))
            return Fail(L"the window is still there");
        return kExitOk;
    }
    // The assignment inside the lambda keeps the last poll's windows, so the first one found is
    // printed after the wait.
    if (!WaitUntil(timeout, [&] { return !(found = TopLevelWindows(filter)).empty(); }))
        return Fail(L"no such window");
    PrintLine(HwndText(found.front()));
    return kExitOk;
}

int ListWindows(const Args& args)
{
    if (!CheckOptions(args, {L"class", L"title", L"pid", L"hidden"}))
        return kExitUsage;
    WindowFilter filter;
    filter.className = args.Text(L"class");
    filter.matchTitle = args.Has(L"title");
    filter.title = args.Text(L"title");
    filter.pid = static_cast<DWORD>(args.Number(L"pid", 0));
    filter.visibleOnly = !args.Has(L"hidden");
    std::vector<std::string> items;
    for (HWND hwnd : TopLevelWindows(filter))
        items.push_back(WindowJson(hwnd));
    PrintLine(JsonArray(items));
    return kExitOk;
}

int FindChild(const Args& args)
{
    if (!CheckOptions(args, {L"parent", L"class", L"id", L"text", L"timeout"}) || !args.Has(L"parent"))
        return kExitUsage;
    HWND parent = args.Hwnd(L"parent");
    long id = static_cast<long>(args.Number(L"id", -1));
    std::vector<HWND> found;
    auto look = [&] {
        found.clear();
        for (HWND child : Descendants(parent, args.Text(L"class"), id)) {
            if (!args.Has(L"text") || TextOf(child) == args.Text(L"text"))
                found.push_back(child);
        }
        return !found.empty();
    };
    // Unlike the other waits, the default time here is 0 rather than kDefaultTimeoutMs.
    if (!WaitUntil(static_cast<DWORD>(args.Number(L"timeout", 0)), look))
        return Fail(L"no such child window");
    for (HWND child : found)
        PrintLine(HwndText(child));
    return kExitOk;
}

int WindowInfo(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"id"}))
        return kExitUsage;
    HWND hwnd = ControlOrWindow(args);
    if (!IsWindow(hwnd))
        return Fail(L"no such window");
    PrintLine(WindowJson(hwnd));
    return kExitOk;
}

int GetText(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"id"}))
        return kExitUsage;
    HWND hwnd = ControlOrWindow(args);
    if (!IsWindow(hwnd))
        return Fail(L"no such window");
    PrintLine(TextOf(hwnd));
    return kExitOk;
}

int SetText(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"id", L"text"}) || !args.Has(L"text"))
        return kExitUsage;
    HWND hwnd = ControlOrWindow(args);
    if (!IsWindow(hwnd))
        return Fail(L"no such window");
    return SetTextOf(hwnd, args.Text(L"text")) ? kExitOk : Fail(L"WM_SETTEXT refused");
}

int PostOrSend(const Args& args, bool send)
{
    if (!CheckOptions(args, {L"hwnd", L"msg", L"wparam", L"lparam", L"timeout"}) || !args.Has(L"msg"))
        return kExitUsage;
    HWND hwnd = args.Hwnd(L"hwnd");
    auto message = static_cast<UINT>(args.Number(L"msg"));
    auto wParam = static_cast<WPARAM>(args.Number(L"wparam", 0));
    auto lParam = static_cast<LPARAM>(args.Number(L"lparam", 0));
    if (!send)
        return PostMessageW(hwnd, message, wParam, lParam) ? kExitOk : Fail(L"PostMessage failed");
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG,
                             static_cast<UINT>(args.Number(L"timeout", kDefaultTimeoutMs)), &result))
        return Fail(L"SendMessage timed out");
    // The result is printed as a signed LRESULT, so -1 shows as -1 rather than as a large unsigned
    // number.
    PrintLine(std::to_string(static_cast<long long>(static_cast<LRESULT>(result))));
    return kExitOk;
}

int Command(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"id", L"code", L"send", L"timeout"}) || !args.Has(L"id"))
        return kExitUsage;
    HWND hwnd = args.Hwnd(L"hwnd");
    WPARAM wParam = MAKEWPARAM(static_cast<WORD>(args.Number(L"id")), static_cast<WORD>(args.Number(L"code", 0)));
    // Posted by default: a command that opens a modal dialog would hold a send until it closes.
    if (!args.Has(L"send"))
        return PostMessageW(hwnd, WM_COMMAND, wParam, 0) ? kExitOk : Fail(L"PostMessage failed");
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, WM_COMMAND, wParam, 0, SMTO_ABORTIFHUNG,
                             static_cast<UINT>(args.Number(L"timeout", kDefaultTimeoutMs)), &result))
        return Fail(L"SendMessage timed out");
    // With --send only the command's arrival in time is reported; its result is not printed.
    return kExitOk;
}

int GuiResources(const Args& args)
{
    if (!CheckOptions(args, {L"pid"}) || !args.Has(L"pid"))
        return kExitUsage;
    auto pid = static_cast<DWORD>(args.Number(L"pid"));
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
    if (!process)
        return Fail(L"cannot open the process");
    DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
    DWORD user = GetGuiResources(process, GR_USEROBJECTS);
    CloseHandle(process);
    // Counted here too, since Wine may not count the objects above.
    WindowFilter filter;
    filter.pid = pid;
    // Hidden windows are counted too.
    filter.visibleOnly = false;
    size_t windows = 0;
    for (HWND top : TopLevelWindows(filter))
        windows += 1 + Descendants(top, L"", -1).size();
    JsonObject json;
    json.Add("gdi", gdi).Add("user", user).Add("windows", static_cast<long long>(windows));
    PrintLine(json.Str());
    return kExitOk;
}

int SystemMetric(const Args& args)
{
    if (!CheckOptions(args, {L"index"}) || !args.Has(L"index"))
        return kExitUsage;
    PrintLine(std::to_string(GetSystemMetrics(static_cast<int>(args.Number(L"index")))));
    return kExitOk;
}

// The tick count as programs in this session see it (a moved boot clock moves it too).
int TickCount(const Args& args)
{
    // No option is accepted, so any option at all is a usage error.
    if (!CheckOptions(args, {}))
        return kExitUsage;
    PrintLine(std::to_string(GetTickCount()));
    return kExitOk;
}

}  // namespace e2e
