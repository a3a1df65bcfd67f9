/*
 * Fixes the game clock at a chosen second, moves it on and releases it, and checks that the random
 * generator can be seeded from it. The clock is set through static calls, so a value left behind
 * would reach later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace {

// Returns the clock to the real wall clock after each case.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Clock::clear(); }
};

}  // namespace

TEST_F(ClockTest, FixedClockAdvancesAndClearsBackToTheWallClock) {
    eng::Clock::set(1700000000);
    EXPECT_EQ(eng::Clock::now(), 1700000000);
    eng::Clock::advance(600);
    EXPECT_EQ(eng::Clock::now(), 1700000600);

    std::time_t t = 1700000600;
    std::tm expected{};
    localtime_r(&t, &expected);
    std::tm local = eng::Clock::localTime();
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(local.tm_yday, expected.tm_yday);
    EXPECT_EQ(local.tm_hour, expected.tm_hour);
    EXPECT_EQ(local.tm_min, expected.tm_min);

    eng::Clock::clear();
    int64_t wall = static_cast<int64_t>(std::time(nullptr));
    // The two clocks are read one after the other, so a second may turn in between.
    EXPECT_LE(std::abs(eng::Clock::now() - wall), 1);
}

TEST_F(ClockTest, RandomSeedsFromTheGameClock) {
    auto& r = eng::Random::instance();
    eng::Clock::set(1234567);
    r.seedFromClock();
    uint32_t fromClock = r.arc4random();
    // The same seed given by hand must repeat the first draw.
    r.seed(1234567);
    EXPECT_EQ(r.arc4random(), fromClock);
}
