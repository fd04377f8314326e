// The fair floor for the reader: one pass over the file that makes the same
// data in fresh memory. The file is read in 64 KiB chunks; every kept
// property's data is written once into one arena (entry ids as UTF-16 hex,
// other binaries as ANSI text up to their first zero); one small record per
// property.
#pragma once

#include <cstdint>
#include <string>

struct SinglePassResult {
    std::uint64_t rows = 0;
    std::uint64_t props = 0;
    std::uint64_t dataBytes = 0;
};

SinglePassResult SinglePass(const std::string& path);
