// The physical limit for the reader: one pass over bytes already in memory,
// copying what the reader would keep into one arena.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct InMemoryResult {
    std::uint64_t rows = 0;
    std::uint64_t props = 0;
    std::uint64_t dataBytes = 0;
};

InMemoryResult ParseInMemory(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint8_t>& arena);
