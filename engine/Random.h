#pragma once

#include <cstdint>

namespace eng {

// The game's one random source. Nothing in the game calls the C library's generators.
// The draws particles and game rolls make every frame are inline: a burst of particles asks
// for hundreds of numbers.
class Random final {
public:
    static Random& instance() { return instance_; }

    // Reseeds every generator (tests and --seed).
    void seed(uint64_t seed);
    // Seeds from the wall clock (desktop start).
    void seedFromClock();
    // Back to the seed it starts with, so it draws the numbers of a fresh process again
    // (between tests).
    void restart() { seed(kStartSeed); }

    // Uniform unsigned 32-bit value, like arc4random.
    uint32_t arc4random() { return static_cast<uint32_t>(nextBits() >> 32); }
    // Uniform in [0, 1).
    float random01() {
        // 24 random bits keep the result strictly below 1 in float precision.
        return static_cast<float>(nextBits() >> 40) / static_cast<float>(1 << 24);
    }
    // Uniform in [-1, 1].
    float randomMinus1To1() {
        return static_cast<float>(static_cast<double>(nextBits() >> 40) / static_cast<double>((1 << 24) - 1) * 2.0 -
                                  1.0);
    }
    // The 48-bit linear congruential generator of srand48/lrand48, bit for bit.
    void srand48(long seedValue) { lcg_ = lcgSeed(seedValue); }
    long lrand48() {
        lcg_ = (lcg_ * kLcgMul + kLcgAdd) & kLcgMask;
        return static_cast<long>(lcg_ >> 17);
    }

private:
    static constexpr uint64_t kStartSeed = 0x5eed;
    static constexpr uint64_t kLcgMul = 0x5DEECE66DULL;
    static constexpr uint64_t kLcgAdd = 0xBULL;
    static constexpr uint64_t kLcgMask = (1ULL << 48) - 1;
    static constexpr uint64_t lcgSeed(long seedValue) {
        return ((static_cast<uint64_t>(static_cast<uint32_t>(seedValue)) << 16) | 0x330EULL) & kLcgMask;
    }

    // Seeded at compile time, so reaching it needs no first-use check.
    constexpr Random() : state_(kStartSeed), lcg_(lcgSeed(static_cast<long>(kStartSeed))) {}
    // splitmix64: small, fast and well distributed.
    uint64_t nextBits() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    static Random instance_;
    uint64_t state_;
    uint64_t lcg_;
};

}  // namespace eng
