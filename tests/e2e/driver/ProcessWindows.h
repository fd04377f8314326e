// Finding and describing the windows and processes of another program.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

struct WindowFilter {
    std::wstring className;  // empty: any
    std::wstring notClassName;  // empty: none excluded
    std::wstring title;
    bool matchTitle = false;
    DWORD pid = 0;  // 0: any process
    bool visibleOnly = true;
};

std::vector<HWND> TopLevelWindows(const WindowFilter& filter);
// Every descendant of parent, depth first; id < 0 matches any id.
std::vector<HWND> Descendants(HWND parent, const std::wstring& className, long id);

std::wstring ClassOf(HWND hwnd);
// The text as the window itself answers WM_GETTEXT (edits included).
std::wstring TextOf(HWND hwnd);
bool SetTextOf(HWND hwnd, const std::wstring& text);
DWORD ProcessOf(HWND hwnd);
long ControlId(HWND hwnd);

// Windows process ids whose image name matches exeName without regard to case.
std::vector<DWORD> ProcessesNamed(const std::wstring& exeName);

// Polls ready() every few milliseconds; true when it became true in time.
bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& ready);

std::string WindowJson(HWND hwnd);

}  // namespace e2e
