#include "fw/Thread.h"

#include <process.h>

#include <exception>
#include <new>

namespace fw {

namespace {

ThreadStarter g_starter;

struct Start {
    ThreadProc proc;
    void* param;
};

unsigned __stdcall Trampoline(void* arg)
{
    Start start = *static_cast<Start*>(arg);
    delete static_cast<Start*>(arg);
    try {
        return start.proc(start.param);
    } catch (const std::exception& e) {
        ::OutputDebugStringA(e.what());
    } catch (...) {
        ::OutputDebugStringA("fw: exception in worker thread\n");
    }
    return 0xFFFFFFFFu;
}

}  // namespace

HANDLE BeginThread(ThreadProc proc, void* param, DWORD* threadId)
{
    if (!proc)
        return nullptr;
    if (g_starter)
        return g_starter(proc, param);
    // Out of memory is a thread that cannot be started, not an exception.
    auto* start = new (std::nothrow) Start{proc, param};
    if (!start)
        return nullptr;
    unsigned id = 0;
    // _beginthreadex, not CreateThread: the C run time sets up the thread.
    const uintptr_t handle = _beginthreadex(nullptr, 0, &Trampoline, start, 0, &id);
    if (!handle) {
        delete start;
        return nullptr;
    }
    if (threadId)
        *threadId = id;
    return reinterpret_cast<HANDLE>(handle);
}

void SetThreadStarterForTesting(ThreadStarter starter)
{
    g_starter = std::move(starter);
}

}  // namespace fw
