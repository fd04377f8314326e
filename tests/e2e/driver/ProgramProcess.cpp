/*
 * Starts the program under test, keeps its process handle and pid, and finds its main window; the
 * other members only query that handle or that window. Close drops all three so that Start can
 * reuse the object. Closing the handle does not end the process.
 */
#include "ProgramProcess.h"

#include "ProcessWindows.h"

namespace e2e {

ProgramProcess::~ProgramProcess() { Close(); }

void ProgramProcess::Close()
{
    if (m_process)
        CloseHandle(m_process);
    m_process = nullptr;
    m_pid = 0;
    m_main = nullptr;
}

bool ProgramProcess::Start(const std::wstring& exe, const std::wstring& title, DWORD timeoutMs, std::wstring* error)
{
    Close();
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The command line is a writable copy with the exe quoted, as CreateProcessW may modify that
    // buffer. The thread handle is closed at once, since only the process handle is used.
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        *error = L"cannot start " + exe + L" (error " + std::to_wstring(GetLastError()) + L")";
        return false;
    }
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_pid = info.dwProcessId;
    WindowFilter filter;
    filter.pid = m_pid;
    filter.notClassName = L"#32770";
    filter.title = title;
    filter.matchTitle = true;
    // When no window matches yet, the lambda returns Ended(), which stops the wait early if the
    // process died. In that case found is true but m_main is still null, so the check below
    // reports the exit code.
    bool found = WaitUntil(timeoutMs, [&] {
        std::vector<HWND> windows = TopLevelWindows(filter);
        if (windows.empty())
            return Ended();
        m_main = windows.front();
        return true;
    });
    if (!found || !m_main) {
        *error = Ended() ? L"the program ended at start with code " + std::to_wstring(ExitCode())
                         : L"no main window within " + std::to_wstring(timeoutMs) + L" ms";
        return false;
    }
    return true;
}

bool ProgramProcess::Ended() const { return !m_process || WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }

bool ProgramProcess::WaitEnd(DWORD timeoutMs) const
{
    return !m_process || WaitForSingleObject(m_process, timeoutMs) == WAIT_OBJECT_0;
}

DWORD ProgramProcess::ExitCode() const
{
    // STILL_ACTIVE comes back both when there is no handle and for a process that is still
    // running.
    DWORD code = STILL_ACTIVE;
    if (m_process)
        GetExitCodeProcess(m_process, &code);
    return code;
}

bool ProgramProcess::Answers(DWORD timeoutMs) const
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(m_main, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

}  // namespace e2e
