/*
 * Pins the arithmetic behind a computer player's choices: the level of its cards, the producer it
 * picks, its waits, the order in which it looks through its icons, and its made-up match record.
 * The rules are free functions that take their random draws as arguments, so no battle is built
 * and the results are exact. Draws of 0 and 1 probe the ends of a range, and empty or extreme
 * input probes the limits.
 */
#include <gtest/gtest.h>

#include "battle/field/DummyAIRules.h"

namespace {

using namespace dummy_ai_rules;

TEST(DummyAIRulesTest, DeckLevelProducerAndWaits) {
    // The mean plus 2..6, divided by the icons, plus -3..7, within 1..999; no icons: mean 1, undivided.
    EXPECT_EQ(deckLevel(10, 1, 0.0f, 0.0f), 14);
    EXPECT_EQ(deckLevel(10, 7, 0.0f, 0.0f), 3);   // (10 + 2) / 7 = 1, + 2
    EXPECT_EQ(deckLevel(10, 7, 1.0f, 1.0f), 9);   // (10 + 6) / 7 = 2, + 7
    // In whole numbers (1 + 2) / 7 is 0, and a last draw of -1 adds -3, so the raw result is -3
    // before the lower limit lifts it.
    EXPECT_EQ(deckLevel(1, 7, 0.0f, -1.0f), 1);   // never below 1
    EXPECT_EQ(deckLevel(5000, 1, 0.0f, 0.0f), 999);
    EXPECT_EQ(deckLevel(0, 0, 0.0f, 0.0f), 5);    // 1 + 2, + 2
    for (const auto& [roll, kind] : {std::pair{0, UnitKind::Farmer}, std::pair{59, UnitKind::Farmer},
                                     std::pair{60, UnitKind::BattleFarmer}, std::pair{79, UnitKind::BattleFarmer},
                                     std::pair{80, UnitKind::Daikon}, std::pair{99, UnitKind::Daikon}}) {
        EXPECT_EQ(producerFor(roll), kind) << roll;
    }
    EXPECT_EQ(nextWait(25, 0.0f), 7);
    EXPECT_EQ(nextWait(25, 1.0f), 25);
}

TEST(DummyAIRulesTest, UrgencyKeennessAndThePlainWalk) {
    EXPECT_FALSE(isDefenceUrgent(0, 0));
    EXPECT_FALSE(isDefenceUrgent(0, 1));
    EXPECT_TRUE(isDefenceUrgent(1, 6));
    EXPECT_FALSE(isDefenceUrgent(3, 6));
    EXPECT_EQ(producerKeenness(0), 100);
    EXPECT_EQ(producerKeenness(2), 60);
    // Keenness falls from 100 by 20 a step and stops at 20; without that floor, 9 would give -80.
    EXPECT_EQ(producerKeenness(4), 20);
    EXPECT_EQ(producerKeenness(9), 20);
    // Seven icons, n = 6: index 0 and start - 1 are never examined.
    EXPECT_EQ(plainSummonWalk(7, 0.0f), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    // The walk starts at 3, runs to 6 and wraps to 1; index 2, just before the start, is left out.
    EXPECT_EQ(plainSummonWalk(7, 0.5f), (std::vector<std::size_t>{3, 4, 5, 6, 1}));
    EXPECT_EQ(plainSummonWalk(7, 1.0f), (std::vector<std::size_t>{6, 1, 2, 3, 4}));
    EXPECT_TRUE(plainSummonWalk(1, 0.5f).empty());
    EXPECT_TRUE(plainSummonWalk(0, 0.5f).empty());
}

TEST(DummyAIRulesTest, TheMadeUpRecordStaysConsistent) {
    EXPECT_EQ(madeUpRecord(0, 3, 1.0f, 1.0f, 1.0f), (vs_msg::VsRecord{3, 0, 0, 0}));
    EXPECT_EQ(madeUpRecord(10, 3, 0.0f, 0.0f, 0.0f), (vs_msg::VsRecord{3, 10, 2, 0}));
    EXPECT_EQ(madeUpRecord(10, 3, 1.0f, 1.0f, 1.0f), (vs_msg::VsRecord{3, 20, 20, 0}));
    EXPECT_EQ(madeUpRecord(10, 3, -1.0f, 0.5f, 0.5f).matches, 0);
    // The largest counts do not overflow: wins never pass the matches.
    const vs_msg::VsRecord big = madeUpRecord(999999999, 1, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(big.matches, vs_msg::kCountMax);
    EXPECT_LE(big.wins, big.matches);
}

}  // namespace
