// The memory of the reader's data: separate, aligned pieces, the unused end of
// the last one handed out again, large data in blocks of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "nk2/ReaderArena.h"

namespace {

TEST(ReaderArena, PiecesAreApartAlignedAndKeepTheirBytes)
{
    CReaderArena arena;
    arena.SetBlockSize(0);  // the smallest blocks
    std::vector<std::pair<std::uint8_t*, std::size_t>> pieces;
    const std::size_t sizes[] = {1, 3, 16, 5000, 20000, 100000, 7, 64 * 1024, 2, 300000, 9};
    for (int round = 0; round < 20; ++round) {
        for (std::size_t size : sizes) {
            std::uint8_t* p = arena.Allocate(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 2, 0u);
            std::memset(p, static_cast<int>(pieces.size() & 0xFF), size);
            pieces.emplace_back(p, size);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::uint8_t expected = static_cast<std::uint8_t>(i & 0xFF);
        for (std::size_t k = 0; k < pieces[i].second; k += 97)
            ASSERT_EQ(pieces[i].first[k], expected) << "piece " << i;
        ASSERT_EQ(pieces[i].first[pieces[i].second - 1], expected) << "piece " << i;
    }
    EXPECT_EQ(arena.Allocate(0), nullptr);
}

TEST(ReaderArena, TheUnusedEndOfTheLastPieceIsHandedOutAgain)
{
    CReaderArena arena;
    std::uint8_t* a = arena.Allocate(300);
    arena.ShrinkLast(a, 41);
    std::uint8_t* b = arena.Allocate(10);
    EXPECT_GE(b, a + 42);  // 41 rounded up to keep the alignment
    EXPECT_LE(b, a + 64);  // sanitizer builds leave a fence between pieces
    arena.ShrinkLast(b, 0);
    EXPECT_EQ(arena.Allocate(4), b);

    // A large piece has its own block; the shared block goes on after it.
    std::uint8_t* c = arena.Allocate(8);
    std::uint8_t* big = arena.Allocate(CReaderArena::kMinBlock);
    arena.ShrinkLast(big, 0);  // nothing to hand back from a block of its own
    std::uint8_t* d = arena.Allocate(2);
    EXPECT_GE(d, c + 8);
    EXPECT_LE(d, c + 32);
}

#if defined(__SANITIZE_ADDRESS__)
#define ARENA_TEST_FENCES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARENA_TEST_FENCES 1
#endif
#endif

#ifdef ARENA_TEST_FENCES
// A read one byte past a piece must not land unseen in its neighbour: the
// fuzzer relies on it.
TEST(ReaderArenaDeathTest, AReadPastAPieceIsCaught)
{
    struct Case {
        std::size_t size;
        std::size_t keep;  // after ShrinkLast; the size when equal
    };
    const Case cases[] = {{1, 1}, {2, 2}, {7, 7}, {8, 8}, {41, 41}, {300, 41}, {300, 1}, {64 * 1024, 64 * 1024}};
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                CReaderArena arena;
                std::uint8_t* p = arena.Allocate(c.size);
                if (c.keep != c.size)
                    arena.ShrinkLast(p, c.keep);
                arena.Allocate(16);  // a neighbour right after it
                volatile std::uint8_t past = p[c.keep];
                (void)past;
            },
            "use-after-poison|heap-buffer-overflow")
            << "size " << c.size << ", kept " << c.keep;
    }
}
#endif

}  // namespace
