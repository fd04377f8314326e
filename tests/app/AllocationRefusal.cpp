/*
 * Replaces the global new and delete with malloc and free so that a test can make allocations
 * fail. Once armed, each request of at least the given size on the arming thread is refused: plain
 * new throws and nothrow new returns null, and every refusal is counted. Every freed block is
 * filled with 0xDD, and while quarantine is on it is kept back from reuse.
 */
#include "AllocationRefusal.h"

#include <windows.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace {

std::atomic<DWORD> g_thread{0};
std::atomic<std::size_t> g_minSize{0};
std::atomic<long long> g_refused{0};
std::atomic<bool> g_quarantine{false};
std::mutex g_heldMutex;
// Blocks kept back while in quarantine; malloc'd, not new'd, to keep out of
// the hooks.
void** g_held = nullptr;
std::size_t g_heldCount = 0;
std::size_t g_heldCapacity = 0;

bool Hold(void* p)
{
    std::lock_guard<std::mutex> lock(g_heldMutex);
    if (g_heldCount == g_heldCapacity) {
        // Doubles the array, starting at 1024 slots. If realloc fails, the old array stays valid
        // and the caller frees the block at once.
        const std::size_t capacity = g_heldCapacity ? g_heldCapacity * 2 : 1024;
        void* grown = std::realloc(g_held, capacity * sizeof(void*));
        if (!grown)
            return false;
        g_held = static_cast<void**>(grown);
        g_heldCapacity = capacity;
    }
    g_held[g_heldCount++] = p;
    return true;
}

void* Allocate(std::size_t size) noexcept
{
    const DWORD armed = g_thread.load();
    // Zero means disarmed, and allocations on other threads always go through.
    if (armed != 0 && armed == ::GetCurrentThreadId() && size >= g_minSize.load()) {
        ++g_refused;
        return nullptr;
    }
    // malloc(0) may return null, which new would treat as a failure; asking for 1 byte avoids
    // that.
    return std::malloc(size ? size : 1);
}

void Free(void* p) noexcept
{
    if (!p)
        return;
    // A stale pointer into this block now reads a pattern no object holds.
    std::memset(p, 0xDD, _msize(p));
    if (g_quarantine.load() && Hold(p))
        return;
    std::free(p);
}

}  // namespace

namespace refusal {

void Arm(std::size_t minSize)
{
    g_refused = 0;
    g_minSize = minSize;
    // The thread is set last, so the size and the count are in place before any refusal can start.
    g_thread = ::GetCurrentThreadId();
}

void Disarm()
{
    g_thread = 0;
}

long long Refused()
{
    return g_refused.load();
}

void Quarantine(bool on)
{
    g_quarantine = on;
    if (on)
        return;
    std::lock_guard<std::mutex> lock(g_heldMutex);
    // Held blocks are freed only here, when quarantine ends; they were already filled when first
    // freed.
    for (std::size_t i = 0; i < g_heldCount; ++i)
        std::free(g_held[i]);
    g_heldCount = 0;
}

}  // namespace refusal

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // this new is malloc
#endif

void* operator new(std::size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
