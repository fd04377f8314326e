// Compact storage of grid rows: each row is one block of cell offsets and
// UTF-16 texts inside large shared chunks, so a row costs little beyond its
// texts and adding one never moves the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kit {

class GridRowStore {
public:
    GridRowStore() = default;
    GridRowStore(const GridRowStore&) = delete;
    GridRowStore& operator=(const GridRowStore&) = delete;

    // Appends a row of `count` cells; returns its index.
    std::uint32_t Add(const std::u16string_view* texts, int count);
    // Replaces one cell's text; a cell past the row's cells is ignored.
    void Set(std::uint32_t row, int cell, std::u16string_view text);
    // Empty for a cell past the row's cells.
    std::u16string_view Get(std::uint32_t row, int cell) const;
    int CellCount(std::uint32_t row) const;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(m_rows.size()); }
    void Clear();

    // Bytes held (chunks and the row table) and bytes of text in them.
    std::size_t MemoryUsage() const;
    std::size_t TextBytes() const { return m_textUnits * sizeof(char16_t); }

private:
    typedef std::uint32_t Word;

    Word* Allocate(std::size_t words);
    const Word* Store(const std::u16string_view* texts, int count);
    static std::size_t BlockWords(const Word* block);
    void Compact();

    std::vector<const Word*> m_rows;
    std::vector<std::unique_ptr<Word[]>> m_chunks;
    Word* m_free = nullptr;
    std::size_t m_freeWords = 0;
    std::size_t m_chunkWords = 0;   // all chunks together
    std::size_t m_textUnits = 0;    // live text only
    std::size_t m_deadWords = 0;    // blocks of replaced rows
};

}  // namespace kit
