/*
 * Checks how CurrencyRoll moves the shown gold and gems towards their real values, one step call
 * at a time. The step shrinks with the distance left, so a roll slows down near its end and lands
 * exactly on the target, rising or falling. The two helpers record the number shown after each
 * step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/CurrencyRoll.h"

namespace {

std::vector<int64_t> rollGold(int64_t from, int64_t to) {
    CurrencyRoll roll(from, 0);
    std::vector<int64_t> shown;
    // The limit of 1000 ends a roll that never arrives, so the test fails instead of hanging.
    // Equal values give an empty list.
    while (roll.shownGold() != to && shown.size() < 1000) {
        roll.step(to, 0);
        shown.push_back(roll.shownGold());
    }
    return shown;
}

std::vector<int64_t> rollGems(int64_t from, int64_t to) {
    CurrencyRoll roll(0, from);
    std::vector<int64_t> shown;
    while (roll.shownGems() != to && shown.size() < 1000) {
        roll.step(0, to);
        shown.push_back(roll.shownGems());
    }
    return shown;
}

TEST(CurrencyRoll, GoldRisingToTwentyFive) {
    // With 25 and 20 left the step is 5, with 15, 13 and 11 left it is 2, and from 9 on it is 1.
    EXPECT_EQ(rollGold(0, 25), (std::vector<int64_t>{5, 10, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
}

TEST(CurrencyRoll, GemsRisingToFiveHundred) {
    const std::vector<int64_t> shown = rollGems(0, 500);
    EXPECT_EQ(shown.size(), 27u);
    const std::vector<int64_t> head(shown.begin(), shown.begin() + 14);
    EXPECT_EQ(head, (std::vector<int64_t>{100, 200, 300, 400, 410, 420, 430, 440, 450, 460, 465, 470, 475, 480}));
    const std::vector<int64_t> tail(shown.begin() + 14, shown.begin() + 19);
    EXPECT_EQ(tail, (std::vector<int64_t>{485, 487, 489, 491, 492}));
}

TEST(CurrencyRoll, GoldFallingToTwoHundred) {
    const std::vector<int64_t> shown = rollGold(1200, 200);
    EXPECT_EQ(shown.size(), 32u);
    EXPECT_EQ(shown.front(), 1100);
    EXPECT_EQ(shown[8], 300);
    EXPECT_EQ(shown[9], 290);
    const std::vector<int64_t> tail(shown.begin() + 15, shown.begin() + 24);
    EXPECT_EQ(tail, (std::vector<int64_t>{235, 230, 225, 220, 215, 213, 211, 209, 208}));
}

TEST(CurrencyRoll, LargeGoldTakesATenthAndGemsStayAtAHundred) {
    const std::vector<int64_t> gold = rollGold(0, 1000000);
    // A tenth of what is left: 1000000 gives 100000, then 900000 gives 90000.
    EXPECT_EQ(gold[0], 100000);
    EXPECT_EQ(gold[1], 190000);
    EXPECT_EQ(gold[2], 271000);
    EXPECT_EQ(gold.back(), 1000000);

    CurrencyRoll gems(0, 0);
    gems.step(0, 1000000);
    EXPECT_EQ(gems.shownGems(), 100);
}

TEST(CurrencyRoll, SixtyFourBitExtremesNeitherWrapNorPass) {
    CurrencyRoll roll(INT64_MIN, INT64_MAX);
    // The distance between these ends is 2^64 - 1, more than int64_t can hold, so a plain signed
    // subtraction would overflow.
    roll.step(INT64_MAX, INT64_MIN);
    EXPECT_GT(roll.shownGold(), INT64_MIN);
    EXPECT_LT(roll.shownGold(), 0);
    EXPECT_EQ(roll.shownGems(), INT64_MAX - 100);

    // Values past 32 bits roll like small ones.
    const int64_t big = int64_t{1} << 40;
    CurrencyRoll near(big, big);
    near.step(big + 7, big - 3);
    EXPECT_EQ(near.shownGold(), big + 1);
    EXPECT_EQ(near.shownGems(), big - 1);
    EXPECT_EQ(rollGold(big, big + 5000).back(), big + 5000);
}

TEST(CurrencyRoll, NoStepWhenEqual) {
    CurrencyRoll roll(42, 7);
    roll.step(42, 7);
    EXPECT_EQ(roll.shownGold(), 42);
    EXPECT_EQ(roll.shownGems(), 7);
}

}  // namespace
