#include "kit/grid/GridRowStore.h"

#include <cstring>
#include <string>

namespace kit {
namespace {

// 256 KiB chunks: few allocations, and no huge contiguous block that a
// 32-bit address space might not have.
constexpr std::size_t kChunkWords = 64 * 1024;

// A block: word 0 holds the cell count n, words 1..n the end offset of each
// cell's text in units, then the texts back to back (padded to a word).
std::size_t WordsFor(std::size_t cells, std::size_t units) { return 1 + cells + (units + 1) / 2; }

}  // namespace

GridRowStore::Word* GridRowStore::Allocate(std::size_t words) {
    if (words > kChunkWords / 4) {
        // A big block gets a chunk of its own; the current chunk stays current.
        m_chunks.push_back(std::make_unique<Word[]>(words));
        m_chunkWords += words;
        return m_chunks.back().get();
    }
    if (words > m_freeWords) {
        m_chunks.push_back(std::make_unique<Word[]>(kChunkWords));
        m_chunkWords += kChunkWords;
        m_free = m_chunks.back().get();
        m_freeWords = kChunkWords;
    }
    Word* block = m_free;
    m_free += words;
    m_freeWords -= words;
    return block;
}

const GridRowStore::Word* GridRowStore::Store(const std::u16string_view* texts, int count) {
    const std::size_t cells = count > 0 ? static_cast<std::size_t>(count) : 0;
    std::size_t units = 0;
    for (std::size_t i = 0; i < cells; ++i) units += texts[i].size();
    Word* block = Allocate(WordsFor(cells, units));
    block[0] = static_cast<Word>(cells);
    char* chars = reinterpret_cast<char*>(block + 1 + cells);
    std::size_t end = 0;
    for (std::size_t i = 0; i < cells; ++i) {
        std::memcpy(chars + end * sizeof(char16_t), texts[i].data(), texts[i].size() * sizeof(char16_t));
        end += texts[i].size();
        block[1 + i] = static_cast<Word>(end);
    }
    m_textUnits += units;
    return block;
}

std::size_t GridRowStore::BlockWords(const Word* block) {
    const std::size_t cells = block[0];
    return WordsFor(cells, cells ? block[cells] : 0);
}

std::uint32_t GridRowStore::Add(const std::u16string_view* texts, int count) {
    m_rows.push_back(Store(texts, count));
    return static_cast<std::uint32_t>(m_rows.size() - 1);
}

int GridRowStore::CellCount(std::uint32_t row) const { return static_cast<int>(m_rows[row][0]); }

std::u16string_view GridRowStore::Get(std::uint32_t row, int cell) const {
    const Word* block = m_rows[row];
    const int cells = static_cast<int>(block[0]);
    if (cell < 0 || cell >= cells) return {};
    const Word begin = cell ? block[cell] : 0;
    const Word end = block[1 + cell];
    const char16_t* chars = reinterpret_cast<const char16_t*>(block + 1 + cells);
    return std::u16string_view(chars + begin, end - begin);
}

void GridRowStore::Set(std::uint32_t row, int cell, std::u16string_view text) {
    const int cells = CellCount(row);
    if (cell < 0 || cell >= cells) return;
    // The row is written again as a whole; its old block is dead space until
    // there is enough of it to be worth a compaction.
    std::vector<std::u16string> copies(static_cast<std::size_t>(cells));
    std::vector<std::u16string_view> views(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        copies[i] = i == cell ? std::u16string(text) : std::u16string(Get(row, i));
        views[i] = copies[i];
    }
    const Word* old = m_rows[row];
    m_textUnits -= old[cells];
    m_deadWords += BlockWords(old);
    m_rows[row] = Store(views.data(), cells);
    if (m_deadWords > kChunkWords && m_deadWords * 2 > m_chunkWords) Compact();
}

void GridRowStore::Compact() {
    std::vector<const Word*> old;
    old.swap(m_rows);
    std::vector<std::unique_ptr<Word[]>> oldChunks;
    oldChunks.swap(m_chunks);
    m_free = nullptr;
    m_freeWords = 0;
    m_chunkWords = 0;
    m_deadWords = 0;
    m_rows.reserve(old.size());
    for (const Word* block : old) {
        const std::size_t words = BlockWords(block);
        Word* copy = Allocate(words);
        std::memcpy(copy, block, words * sizeof(Word));
        m_rows.push_back(copy);
    }
}

void GridRowStore::Clear() {
    std::vector<const Word*>().swap(m_rows);
    std::vector<std::unique_ptr<Word[]>>().swap(m_chunks);
    m_free = nullptr;
    m_freeWords = 0;
    m_chunkWords = 0;
    m_textUnits = 0;
    m_deadWords = 0;
}

std::size_t GridRowStore::MemoryUsage() const {
    return m_chunkWords * sizeof(Word) + m_rows.capacity() * sizeof(const Word*) +
           m_chunks.capacity() * sizeof(std::unique_ptr<Word[]>);
}

}  // namespace kit
