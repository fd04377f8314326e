// Worker threads: the thread procedure gets its parameter; the handle
// returned can be waited on and must be closed by the caller.
#pragma once

#include <windows.h>

namespace fw {

using ThreadProc = UINT (*)(void* param);

// Null when the thread cannot be started. An exception escaping proc ends
// only the thread, with exit code 0xFFFFFFFF.
HANDLE BeginThread(ThreadProc proc, void* param, DWORD* threadId = nullptr);

}  // namespace fw
