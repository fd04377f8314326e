// The memory that holds the data of the reader's stored properties: blocks
// handed out front to back and freed all at once, so that a property costs
// no allocation of its own.
#pragma once

#include <cstddef>
#include <cstdint>

class CReaderArena {
public:
    CReaderArena() = default;
    ~CReaderArena() { Release(); }
    CReaderArena(const CReaderArena&) = delete;
    CReaderArena& operator=(const CReaderArena&) = delete;

    // The size of the blocks to come (clamped to a sensible range).
    void SetBlockSize(std::size_t bytes);
    // Room for bytes, 2-byte aligned; null when no memory can be had.
    std::uint8_t* Allocate(std::size_t bytes);
    // The last allocation keeps only its first bytes; the rest is handed out
    // again when it lies in a shared block.
    void ShrinkLast(std::uint8_t* last, std::size_t bytes);
    void Release();

    static constexpr std::size_t kMinBlock = 64 * 1024;
    static constexpr std::size_t kMaxBlock = 1024 * 1024;

private:
    struct Block {
        Block* previous;
    };
    Block* NewBlock(std::size_t bytes);

    Block* m_blocks = nullptr;       // the last block first
    std::uint8_t* m_free = nullptr;  // free room in the shared block
    std::uint8_t* m_end = nullptr;
    std::size_t m_blockSize = kMinBlock;
};
