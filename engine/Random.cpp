#include "engine/Random.h"

#include "engine/Clock.h"

namespace eng {

namespace {
constexpr uint64_t kLcgMul = 0x5DEECE66DULL;
constexpr uint64_t kLcgAdd = 0xBULL;
constexpr uint64_t kLcgMask = (1ULL << 48) - 1;
}  // namespace

Random& Random::instance() {
    static Random r;
    return r;
}

Random::Random() { restart(); }

void Random::restart() { seed(0x5eed); }

void Random::seed(uint64_t s) {
    state_ = s;
    srand48(static_cast<long>(s));
}

void Random::seedFromClock() {
    seed(static_cast<uint64_t>(Clock::now()));
}

// splitmix64: small, fast and well distributed.
uint64_t Random::nextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint32_t Random::arc4random() { return static_cast<uint32_t>(nextBits() >> 32); }

float Random::random01() {
    // 24 random bits keep the result strictly below 1 in float precision.
    return static_cast<float>(nextBits() >> 40) / static_cast<float>(1 << 24);
}

float Random::randomMinus1To1() {
    return static_cast<float>(static_cast<double>(nextBits() >> 40) / static_cast<double>((1 << 24) - 1) * 2.0 - 1.0);
}

void Random::srand48(long seedValue) {
    lcg_ = ((static_cast<uint64_t>(static_cast<uint32_t>(seedValue)) << 16) | 0x330EULL) & kLcgMask;
}

long Random::lrand48() {
    lcg_ = (lcg_ * kLcgMul + kLcgAdd) & kLcgMask;
    return static_cast<long>(lcg_ >> 17);
}

}  // namespace eng
