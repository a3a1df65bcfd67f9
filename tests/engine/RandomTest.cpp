#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Random.h"

TEST(RandomTest, Lrand48MatchesTheCLibrarySequence) {
    auto& r = eng::Random::instance();
    for (long seed : {0L, 1L, 12345L, -7L}) {
        r.srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 50; ++i) ASSERT_EQ(r.lrand48(), ::lrand48()) << "seed " << seed;
    }
}

TEST(RandomTest, SeededSourceRepeatsAndStaysInRange) {
    auto& r = eng::Random::instance();
    r.seed(42);
    uint32_t first = r.arc4random();
    r.seed(42);
    EXPECT_EQ(r.arc4random(), first);
    for (int i = 0; i < 100000; ++i) {
        float u = r.random01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        float s = r.randomMinus1To1();
        ASSERT_GE(s, -1.0f);
        ASSERT_LE(s, 1.0f);
    }
}
