/*
 * Checks card fusion against the real roster by installing the filler and the rules, fusing cards
 * and comparing kinds, levels and tiers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/FusionRules.h"
#include "actors/RosterFiller.h"
#include "content/roster/UnitRoster.h"
#include "engine/AutoreleasePool.h"
#include "engine/Random.h"

namespace {

// The card comes from the roster, so the test installs the filler before calling this.
CardData_MEM* filledCard(int32_t kind) {
    CardData_MEM* card = CardData_MEM::create();
    card->setValueEmpty();
    card->unitKind = kind;
    card->fillFromRosterIfEmpty();
    return card;
}

UnitTier tierOf(int32_t kind) {
    return makeClassData(static_cast<UnitKind>(kind), BtType::DisplayOnly, LangType::English).unitTier;
}

}  // namespace

// With the start-up's rules installed, fusion runs on the roster: the same kind levels up,
// two kinds give a third whose tier lies within one of the sources' tiers.
TEST(FusionRulesTest, InstalledRulesFuseOnTheRoster) {
    installRosterFiller();
    installFusionRules();
    // A fixed seed makes the 50 fusions below repeat the same way on each run.
    eng::Random::instance().seed(9);
    CardData_MEM* same = CardData_MEM::getFusion(filledCard(40), filledCard(40));
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->unitKind, 40);
    EXPECT_GT(same->lvHP, 1);
    for (int i = 0; i < 50; ++i) {
        CardData_MEM* fused = CardData_MEM::getFusion(filledCard(0), filledCard(40));
        ASSERT_NE(fused, nullptr);
        EXPECT_NE(fused->unitKind, 0);
        EXPECT_NE(fused->unitKind, 40);
        const int32_t tier = static_cast<int32_t>(tierOf(fused->unitKind));
        const int32_t low = static_cast<int32_t>(std::min(tierOf(0), tierOf(40)));
        const int32_t high = static_cast<int32_t>(std::max(tierOf(0), tierOf(40)));
        // The bounds are clamped to 0 and 5: source tiers 0 and 2 would allow 0 to 3, not -1 to 3.
        EXPECT_GE(tier, std::max(0, low - 1));
        EXPECT_LE(tier, std::min(5, high + 1));
    }
    // The rules and filler are static state, so they are cleared to keep them from reaching later
    // tests.
    CardData_MEM::setFusionRules({});
    CardData_MEM::setRosterFiller(nullptr);
    eng::AutoreleasePool::instance().drain();
}
