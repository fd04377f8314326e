/*
 * Finds and describes the windows and processes of another program through the Win32 API.
 * TopLevelWindows and Descendants run EnumWindows or EnumChildWindows with a callback. The
 * callback receives, through LPARAM, a small state struct holding the filter and the output
 * vector, and keeps each window that passes every test. Text is read with message timeouts so a
 * hung target cannot block the driver. WindowJson gathers one window's properties into a JSON
 * object.
 */
#include "ProcessWindows.h"

#include <tlhelp32.h>

#include "Json.h"

namespace e2e {

namespace {

constexpr UINT kTextTimeoutMs = 3000;
constexpr DWORD kPollMs = 15;

struct EnumState {
    const WindowFilter* filter;
    std::vector<HWND>* found;
};

// Each rejecting test returns TRUE, which only skips this window; FALSE would stop the whole
// enumeration. The class test here is exact and case-sensitive, unlike the child search below.
BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM param)
{
    auto* state = reinterpret_cast<EnumState*>(param);
    const WindowFilter& filter = *state->filter;
    if (filter.visibleOnly && !IsWindowVisible(hwnd))
        return TRUE;
    if (filter.pid && ProcessOf(hwnd) != filter.pid)
        return TRUE;
    if (!filter.className.empty() && ClassOf(hwnd) != filter.className)
        return TRUE;
    if (!filter.notClassName.empty() && ClassOf(hwnd) == filter.notClassName)
        return TRUE;
    if (filter.matchTitle && TextOf(hwnd) != filter.title)
        return TRUE;
    state->found->push_back(hwnd);
    return TRUE;
}

struct ChildState {
    const std::wstring* className;
    long id;
    std::vector<HWND>* found;
};

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM param)
{
    auto* state = reinterpret_cast<ChildState*>(param);
    // The class name is compared without regard to case, so "edit" finds an "Edit" control.
    if (!state->className->empty() && _wcsicmp(ClassOf(hwnd).c_str(), state->className->c_str()) != 0)
        return TRUE;
    if (state->id >= 0 && ControlId(hwnd) != state->id)
        return TRUE;
    state->found->push_back(hwnd);
    return TRUE;
}

std::string RectJson(const RECT& rect)
{
    return "[" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom) + "]";
}

}  // namespace

std::vector<HWND> TopLevelWindows(const WindowFilter& filter)
{
    std::vector<HWND> found;
    EnumState state{&filter, &found};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&state));
    return found;
}

std::vector<HWND> Descendants(HWND parent, const std::wstring& className, long id)
{
    std::vector<HWND> found;
    ChildState state{&className, id, &found};
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&state));
    return found;
}

std::wstring ClassOf(HWND hwnd)
{
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

std::wstring TextOf(HWND hwnd)
{
    DWORD_PTR length = 0;
    // SMTO_ABORTIFHUNG and the timeout mean a hung window costs at most kTextTimeoutMs instead of
    // blocking the driver.
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &length)) {
        // A hung or busy window: the text the system keeps for it.
        wchar_t text[1024] = {};
        GetWindowTextW(hwnd, text, 1024);
        return text;
    }
    // One extra character for the terminating null that WM_GETTEXT writes. E.g. length 2 for "OK"
    // gives a 3-wide buffer, copied comes back 2, and the string is cut to "OK". If this send
    // fails, copied stays 0 and the result is empty.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                        kTextTimeoutMs, &copied);
    text.resize(copied < text.size() ? copied : text.size() - 1);
    return text;
}

bool SetTextOf(HWND hwnd, const std::wstring& text)
{
    DWORD_PTR result = 0;
    // True only when the send completed in time and WM_SETTEXT itself reported success through a
    // nonzero result.
    return SendMessageTimeoutW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                               kTextTimeoutMs, &result) &&
           result;
}

DWORD ProcessOf(HWND hwnd)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

// Keeps the low 16 bits, so an id stored as -1 reads as 0xFFFF (65535).
long ControlId(HWND hwnd) { return static_cast<long>(GetWindowLongPtrW(hwnd, GWLP_ID) & 0xFFFF); }

std::vector<DWORD> ProcessesNamed(const std::wstring& exeName)
{
    std::vector<DWORD> pids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return pids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    // Compares szExeFile, the image file name of each process in the snapshot, so one name can
    // yield several pids.
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, exeName.c_str()) == 0)
            pids.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return pids;
}

bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& ready)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (ready())
            return true;
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap. ready()
        // runs before the first time check, so a timeout of 0 still polls once.
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(kPollMs);
    }
}

std::string WindowJson(HWND hwnd)
{
    DWORD pid = 0;
    DWORD tid = GetWindowThreadProcessId(hwnd, &pid);
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    JsonObject json;
    // Handles are written as quoted hex strings. Style and exstyle go through unsigned long, so a
    // set top bit, as with WS_POPUP, prints as a large positive number rather than a negative one.
    json.AddRaw("hwnd", "\"" + HwndText(hwnd) + "\"")
        .Add("pid", pid)
        .Add("tid", tid)
        .Add("class", ClassOf(hwnd))
        .Add("title", TextOf(hwnd))
        .Add("id", ControlId(hwnd))
        .AddRaw("parent", "\"" + HwndText(GetAncestor(hwnd, GA_PARENT)) + "\"")
        .AddRaw("owner", "\"" + HwndText(GetWindow(hwnd, GW_OWNER)) + "\"")
        .AddRaw("rect", RectJson(window))
        .AddRaw("client", RectJson(client))
        .Add("style", static_cast<unsigned long>(style))
        .Add("exstyle", static_cast<unsigned long>(exStyle))
        .AddBool("visible", IsWindowVisible(hwnd) != FALSE)
        .AddBool("enabled", IsWindowEnabled(hwnd) != FALSE)
        .AddBool("maximized", IsZoomed(hwnd) != FALSE)
        .AddBool("minimized", IsIconic(hwnd) != FALSE);
    return json.Str();
}

}  // namespace e2e
