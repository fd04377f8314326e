// A seeded generator whose sequence is the same on every platform and
// library, so that a seed names one run of random commands.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace e2e {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1; 0 when n is 0.
    unsigned Below(unsigned n) { return n ? static_cast<unsigned>(Next() % n) : 0; }
    unsigned Between(unsigned low, unsigned high) { return low + Below(high - low + 1); }
    // True with the chance percent / 100.
    bool Percent(unsigned percent) { return Below(100) < percent; }
    // An index into weights, each index as likely as its weight.
    unsigned Weighted(const unsigned* weights, unsigned count)
    {
        unsigned total = 0;
        for (unsigned i = 0; i < count; ++i)
            total += weights[i];
        unsigned pick = Below(total);
        for (unsigned i = 0; i < count; ++i) {
            if (pick < weights[i])
                return i;
            pick -= weights[i];
        }
        return 0;
    }

private:
    std::uint64_t m_state;
};

}  // namespace e2e
