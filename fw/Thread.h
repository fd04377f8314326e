// Worker threads: the thread procedure gets its parameter; the handle
// returned can be waited on and must be closed by the caller.
#pragma once

#include <windows.h>

#include <functional>

namespace fw {

using ThreadProc = UINT (*)(void* param);

// Null when the thread cannot be started (its start record included). An
// exception escaping proc ends only the thread, with exit code 0xFFFFFFFF.
HANDLE BeginThread(ThreadProc proc, void* param, DWORD* threadId = nullptr);

// Tests stand in for BeginThread (to make it fail, or to hold a worker back);
// an empty one puts the real start back.
using ThreadStarter = std::function<HANDLE(ThreadProc proc, void* param)>;
void SetThreadStarterForTesting(ThreadStarter starter);

}  // namespace fw
