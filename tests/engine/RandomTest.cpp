/*
 * Checks the engine's random source against the C library, against its own repeats and against
 * recorded numbers. The tests share one instance, so each seeds or restarts it before relying on
 * its values.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Random.h"

TEST(RandomTest, Lrand48MatchesTheCLibrarySequence) {
    auto& r = eng::Random::instance();
    // Zero and a negative seed are included, and both generators are seeded alike before their
    // first draw.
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
        // The signed range may reach 1, unlike the unit range above, which stays below it.
        ASSERT_LE(s, 1.0f);
    }
}

// Replays, smoke scripts and recorded battles depend on the numbers a seed gives, from the
// start of a process or after a reseed.
TEST(RandomTest, ASeedGivesTheSameNumbersItAlwaysHas) {
    auto& r = eng::Random::instance();
    // Returns to the starting state, whatever earlier tests have drawn.
    r.restart();
    EXPECT_EQ(r.arc4random(), 166854045u);
    EXPECT_EQ(r.random01(), 0x1.54c9dp-2f);
    EXPECT_EQ(r.randomMinus1To1(), -0x1.1521aep-2f);
    EXPECT_EQ(r.lrand48(), 1154768354L);

    // Each draw moves the source on, so the groups below must keep their order.
    r.seed(11);
    const uint32_t bits[] = {1358259325u, 1126849746u, 2740370992u};
    for (uint32_t expected : bits) EXPECT_EQ(r.arc4random(), expected);
    const float unit[] = {0.504613996f, 0.165192544f, 0.55193764f};
    for (float expected : unit) EXPECT_EQ(r.random01(), expected);
    const float signedUnit[] = {-0.798971057f, 0.55996418f, -0.319056123f};
    for (float expected : signedUnit) EXPECT_EQ(r.randomMinus1To1(), expected);
    const long lcg[] = {1609868485L, 1074594562L, 470884846L};
    for (long expected : lcg) EXPECT_EQ(r.lrand48(), expected);
}
