/*
 * Seeds both generators from one value, the 48-bit one by its low 32 bits.
 */
#include "engine/Random.h"

#include "engine/Clock.h"

namespace eng {

constinit Random Random::instance_;

void Random::seed(uint64_t s) {
    state_ = s;
    srand48(static_cast<long>(s));
}

void Random::seedFromClock() {
    seed(static_cast<uint64_t>(Clock::now()));
}

}  // namespace eng
