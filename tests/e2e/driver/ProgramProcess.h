// One run of the program under test, started by the driver itself, so that
// the driver can start it again after a confirmed close and read its exit code.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

class ProgramProcess {
public:
    ProgramProcess() = default;
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Starts exe in the current folder and waits for its main window (a
    // visible window titled title that is not a dialog).
    bool Start(const std::wstring& exe, const std::wstring& title, DWORD timeoutMs, std::wstring* error);
    bool Ended() const;
    // Waits for the end; false when it still runs after timeoutMs.
    bool WaitEnd(DWORD timeoutMs) const;
    DWORD ExitCode() const;
    DWORD Pid() const { return m_pid; }
    HWND MainWindow() const { return m_main; }
    // Asks the main window's thread for an answer, as Windows does to tell a
    // hung window: true when WM_NULL came back within timeoutMs.
    bool Answers(DWORD timeoutMs) const;

private:
    void Close();

    HANDLE m_process = nullptr;
    DWORD m_pid = 0;
    HWND m_main = nullptr;
};

}  // namespace e2e
