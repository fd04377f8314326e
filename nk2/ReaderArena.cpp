#include "nk2/ReaderArena.h"

#include <algorithm>
#include <new>

// Pieces of one block lie side by side: in sanitizer builds each piece is
// fenced by poisoned bytes, so a read past one is caught instead of landing
// in its neighbour.
#if defined(__SANITIZE_ADDRESS__)
#define NESTOREL_ARENA_FENCES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NESTOREL_ARENA_FENCES 1
#endif
#endif

#ifdef NESTOREL_ARENA_FENCES
#include <sanitizer/asan_interface.h>
#define ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define ARENA_POISON(p, n) ((void)(p), (void)(n))
#define ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr std::size_t kHeader = 16;  // keeps the data after it aligned

#ifdef NESTOREL_ARENA_FENCES
// The sanitizer marks memory in 8-byte granules: a piece starts on one and is
// followed by at least one poisoned granule.
constexpr std::size_t kFence = 8;
std::size_t Step(std::size_t bytes) { return (bytes + kFence - 1) / kFence * kFence + kFence; }
#else
std::size_t Step(std::size_t bytes) { return bytes + (bytes & 1); }
#endif

}  // namespace

void CReaderArena::SetBlockSize(std::size_t bytes)
{
    m_blockSize = std::min(std::max(bytes, kMinBlock), kMaxBlock);
}

CReaderArena::Block* CReaderArena::NewBlock(std::size_t bytes)
{
    if (bytes > static_cast<std::size_t>(-1) - kHeader)
        return nullptr;
    void* memory = ::operator new(kHeader + bytes, std::nothrow);
    if (!memory)
        return nullptr;
    ARENA_POISON(static_cast<std::uint8_t*>(memory) + kHeader, bytes);
    return static_cast<Block*>(memory);
}

std::uint8_t* CReaderArena::Allocate(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    if (bytes <= static_cast<std::size_t>(m_end - m_free)) {
        std::uint8_t* p = m_free;
        m_free += std::min(Step(bytes), static_cast<std::size_t>(m_end - m_free));
        ARENA_UNPOISON(p, bytes);
        return p;
    }
    if (bytes > m_blockSize / 4) {
        // Large data gets a block of its own; the shared block stays in use.
        Block* block = NewBlock(bytes);
        if (!block)
            return nullptr;
        if (m_blocks && m_free) {
            block->previous = m_blocks->previous;
            m_blocks->previous = block;
        } else {
            block->previous = m_blocks;
            m_blocks = block;
        }
        std::uint8_t* p = reinterpret_cast<std::uint8_t*>(block) + kHeader;
        ARENA_UNPOISON(p, bytes);
        return p;
    }
    Block* block = NewBlock(m_blockSize);
    if (!block)
        return nullptr;
    block->previous = m_blocks;
    m_blocks = block;
    m_free = reinterpret_cast<std::uint8_t*>(block) + kHeader;
    m_end = m_free + m_blockSize;
    std::uint8_t* p = m_free;
    m_free += std::min(Step(bytes), m_blockSize);
    ARENA_UNPOISON(p, bytes);
    return p;
}

void CReaderArena::ShrinkLast(std::uint8_t* last, std::size_t bytes)
{
    // Only an allocation in the shared block ends at its free room.
    const auto at = reinterpret_cast<std::uintptr_t>(last);
    if (last && m_free && at >= reinterpret_cast<std::uintptr_t>(m_blocks) &&
        at < reinterpret_cast<std::uintptr_t>(m_free) && bytes <= static_cast<std::size_t>(m_free - last)) {
        ARENA_POISON(last, static_cast<std::size_t>(m_free - last));
        ARENA_UNPOISON(last, bytes);
        m_free = bytes == 0 ? last : std::min(last + Step(bytes), m_end);
    }
}

void CReaderArena::Release()
{
    while (m_blocks) {
        Block* previous = m_blocks->previous;
        ::operator delete(static_cast<void*>(m_blocks));
        m_blocks = previous;
    }
    m_free = nullptr;
    m_end = nullptr;
}
