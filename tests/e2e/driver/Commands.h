// The driver's subcommands. Each prints its answer to stdout and returns the
// process exit code.
#pragma once

#include "Args.h"

namespace e2e {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // not found, timed out, refused
constexpr int kExitUsage = 2;
constexpr long long kDefaultTimeoutMs = 10000;

// Reports an unknown option; true when the command may go on.
bool CheckOptions(const Args& args, std::initializer_list<const wchar_t*> accepted);
int Fail(const std::wstring& message);

// Processes and windows.
int FindProcess(const Args& args);
int Terminate(const Args& args);
int Mutex(const Args& args);
int WaitWindow(const Args& args);
int ListWindows(const Args& args);
int FindChild(const Args& args);
int WindowInfo(const Args& args);
int GetText(const Args& args);
int SetText(const Args& args);
int PostOrSend(const Args& args, bool send);
int Command(const Args& args);
int GuiResources(const Args& args);
int SystemMetric(const Args& args);
int TickCount(const Args& args);

// Dialogs.
int ListDialogs(const Args& args);
int Click(const Args& args);
int AnswerBox(const Args& args);
int FileDialog(const Args& args);

// Controls of another process.
int ListViewTexts(const Args& args);
int TreeViewTexts(const Args& args);

}  // namespace e2e
