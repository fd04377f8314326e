#include "nk2/ReaderArena.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kHeader = 16;  // keeps the data after it aligned

std::size_t Even(std::size_t bytes) { return bytes + (bytes & 1); }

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
    return static_cast<Block*>(memory);
}

std::uint8_t* CReaderArena::Allocate(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    if (bytes <= static_cast<std::size_t>(m_end - m_free)) {
        std::uint8_t* p = m_free;
        m_free += Even(bytes);
        if (m_free > m_end)
            m_free = m_end;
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
        return reinterpret_cast<std::uint8_t*>(block) + kHeader;
    }
    Block* block = NewBlock(m_blockSize);
    if (!block)
        return nullptr;
    block->previous = m_blocks;
    m_blocks = block;
    m_free = reinterpret_cast<std::uint8_t*>(block) + kHeader;
    m_end = m_free + m_blockSize;
    std::uint8_t* p = m_free;
    m_free += Even(bytes);
    return p;
}

void CReaderArena::ShrinkLast(std::uint8_t* last, std::size_t bytes)
{
    // Only an allocation in the shared block ends at its free room.
    const auto at = reinterpret_cast<std::uintptr_t>(last);
    if (last && m_free && at >= reinterpret_cast<std::uintptr_t>(m_blocks) &&
        at < reinterpret_cast<std::uintptr_t>(m_free) && bytes <= static_cast<std::size_t>(m_free - last))
        m_free = std::min(last + Even(bytes), m_end);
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
