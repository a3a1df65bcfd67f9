#pragma once

#include <cstdint>

namespace eng {

// The game's one random source. Nothing in the game calls the C library's generators.
class Random final {
public:
    static Random& instance();

    // Reseeds every generator (tests and --seed).
    void seed(uint64_t seed);
    // Seeds from the wall clock (desktop start).
    void seedFromClock();
    // Back to the seed it starts with, so it draws the numbers of a fresh process again
    // (between tests).
    void restart();

    // Uniform unsigned 32-bit value, like arc4random.
    uint32_t arc4random();
    // Uniform in [0, 1).
    float random01();
    // Uniform in [-1, 1].
    float randomMinus1To1();
    // The 48-bit linear congruential generator of srand48/lrand48, bit for bit.
    void srand48(long seedValue);
    long lrand48();

private:
    Random();
    uint64_t nextBits();
    uint64_t state_ = 0;
    uint64_t lcg_ = 0;
};

}  // namespace eng
