#include <gtest/gtest.h>

#include <vector>

#include "state/records/PlayerState.h"

namespace {

// Runs n chances and returns what each called for.
std::vector<AdChance> chances(PlayerState& s, int n) {
    std::vector<AdChance> out;
    for (int i = 0; i < n; ++i) out.push_back(s.countAdChance());
    return out;
}

TEST(AdChanceTest, NothingBeforeTenBattles) {
    PlayerState s;
    s.accAmt_SingleBattle = 9;
    s.num_AD_Time = 3;
    EXPECT_EQ(s.countAdChance(), AdChance::TooEarly);
    EXPECT_EQ(s.num_AD_Time, 3);
    s.accAmt_SingleBattle = 10;
    EXPECT_EQ(s.countAdChance(), AdChance::Counted);
    EXPECT_EQ(s.num_AD_Time, 4);
}

TEST(AdChanceTest, IntervalGrowsByFivePerPurchasePoint) {
    struct Case {
        int32_t purchase;
        int countedBeforeAd;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 9}, Case{3, 19}}) {
        PlayerState s;
        s.accAmt_SingleBattle = 10;
        s.accAmt_Purchase = c.purchase;
        s.num_AD_Time = 0;
        const std::vector<AdChance> got = chances(s, c.countedBeforeAd + 1);
        for (int i = 0; i < c.countedBeforeAd; ++i) EXPECT_EQ(got[i], AdChance::Counted) << c.purchase << " #" << i;
        EXPECT_EQ(got.back(), AdChance::Due) << c.purchase;
        EXPECT_EQ(s.num_AD_Time, c.countedBeforeAd);
        // Unavailable ad: the counter stays and the next chance asks again.
        EXPECT_EQ(s.countAdChance(), AdChance::Due);
        s.resetAdCounter();
        EXPECT_EQ(s.num_AD_Time, 0);
        EXPECT_EQ(s.countAdChance(), AdChance::Counted);
    }
}

TEST(AdChanceTest, AlteredCountersNeverOverflow) {
    PlayerState s;
    s.accAmt_SingleBattle = INT32_MAX;
    s.num_AD_Time = -7;  // a negative counter shows an ad at once
    EXPECT_EQ(s.countAdChance(), AdChance::Due);
    EXPECT_EQ(s.num_AD_Time, -7);

    s.accAmt_Purchase = -1;  // interval -1: always due
    s.num_AD_Time = 0;
    EXPECT_EQ(s.countAdChance(), AdChance::Due);

    s.accAmt_Purchase = INT32_MAX;  // 5 x points + 4 needs 64 bits; the counter stops at its own top
    s.num_AD_Time = INT32_MAX - 1;
    EXPECT_EQ(s.countAdChance(), AdChance::Counted);
    EXPECT_EQ(s.num_AD_Time, INT32_MAX);
    EXPECT_EQ(s.countAdChance(), AdChance::Due);
    EXPECT_EQ(s.num_AD_Time, INT32_MAX);
}

}  // namespace
