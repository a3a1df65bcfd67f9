#include <gtest/gtest.h>

#include <set>

#include "app/AppUtils.h"
#include "engine/Random.h"

namespace {

// Tiers in runs of kinds; the Dragon (31) and 64..67 are tier 5.
UnitTier testTier(int32_t kind) {
    if (kind == 31) return UnitTier::Cosmic;
    if (kind < 18) return UnitTier::Normal;
    if (kind < 24) return UnitTier::Special;
    if (kind < 39) return UnitTier::Rare;
    if (kind < 49) return UnitTier::Unique;
    if (kind < 64) return UnitTier::Legend;
    return UnitTier::Cosmic;
}

}  // namespace

TEST(FusionOutcomeTest, TargetTierByRoll) {
    struct Case {
        int d;
        int32_t a, b, tier;
    };
    const Case cases[] = {
        {0, 2, 3, 4},   {39, 2, 3, 4},  {40, 2, 3, 3}, {69, 2, 3, 3}, {70, 2, 3, 3}, {89, 0, 5, 3},
        {75, 0, 1, 1},  {75, 1, 1, 1},  {90, 2, 3, 2}, {96, 2, 3, 2}, {97, 2, 3, 1}, {100, 2, 3, 1},
        {10, 5, 5, 5},  {50, 5, 4, 5},  {97, 5, 5, 4}, {97, 0, 0, 0}, {97, 0, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppUtils::fusionTargetTier(c.d, c.a, c.b), c.tier) << c.d << " " << c.a << " " << c.b;
    }
}

TEST(FusionOutcomeTest, EqualKindsGiveTheKindWithoutADraw) {
    eng::Random::instance().seed(5);
    const uint32_t next = eng::Random::instance().arc4random();
    eng::Random::instance().seed(5);
    EXPECT_EQ(AppUtils::getUnitKindinMelting_ByTier(12, 12, testTier), 12);
    EXPECT_EQ(eng::Random::instance().arc4random(), next);
}

// Over many seeded fusions: always a collectable kind, never a source, and the Dragon never
// when it is a source; a tier-5 pair reaches the Dragon now and then.
TEST(FusionOutcomeTest, ResultIsAnotherCollectableKind) {
    eng::Random::instance().seed(2024);
    const int32_t pairs[][2] = {{0, 1}, {31, 64}, {64, 65}, {20, 40}, {0, 67}};
    std::set<int32_t> tier5Results;
    for (const auto& pair : pairs) {
        for (int i = 0; i < 400; ++i) {
            const int32_t kind = AppUtils::getUnitKindinMelting_ByTier(pair[0], pair[1], testTier);
            ASSERT_GE(kind, 0);
            ASSERT_LT(kind, 68);
            ASSERT_NE(kind, pair[0]);
            ASSERT_NE(kind, pair[1]);
            if (pair[0] == 64) tier5Results.insert(kind);
        }
    }
    EXPECT_TRUE(tier5Results.count(31));
}

// A tier no kind holds ends the walk with the first kind instead of running on.
TEST(FusionOutcomeTest, WalkWithoutCandidateEnds) {
    auto onlyNormal = [](int32_t) { return UnitTier::Normal; };
    eng::Random::instance().seed(1);
    for (int i = 0; i < 50; ++i) {
        const int32_t kind = AppUtils::getUnitKindinMelting_ByTier(3, 4, onlyNormal);
        EXPECT_TRUE(kind == 3 || (kind != 4 && kind >= 0 && kind < 68));
    }
}
