#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "content/roster/UnitRoster.h"
#include "engine/Random.h"
#include "state/records/CardDraw.h"

namespace {

using card_draw::Pass;
constexpr int kDraws = 40000;
constexpr int32_t kKinds = card_draw::kKindCount;

struct Tally {
    std::array<int, kKinds> kinds{};
    std::array<int, kKinds> firstPassKinds{};
    int first = 0, second = 0, fallback = 0, highTier = 0;
    double share(int n) const { return static_cast<double>(n) / kDraws; }
};

bool isHigh(UnitTier tier) { return static_cast<int32_t>(tier) >= static_cast<int32_t>(UnitTier::Unique); }
UnitTier rosterTier(int32_t kind) { return rosterTierOf(static_cast<UnitKind>(kind)); }

Tally drawMany(bool premium, const card_draw::IsOwned& owned, const card_draw::TierOf& tierOf) {
    eng::Random::instance().seed(31);
    Tally t;
    for (int i = 0; i < kDraws; ++i) {
        const card_draw::Drawn d = card_draw::drawKind(premium, owned, tierOf);
        EXPECT_GE(d.unitKind, 0);
        EXPECT_LT(d.unitKind, kKinds);
        ++t.kinds.at(d.unitKind);
        if (d.pass == Pass::First) ++t.first, ++t.firstPassKinds.at(d.unitKind);
        if (d.pass == Pass::Second) ++t.second;
        if (d.pass == Pass::Fallback) ++t.fallback;
        if (isHigh(tierOf(d.unitKind))) ++t.highTier;
    }
    return t;
}

// The share of second-pass walks over kinds of a high tier that end on the one low kind:
// every high kind before it is taken one time in ten. A walk from the kind after it ends
// just before it.
double chanceOfTheLowKind(int32_t low) {
    double sum = 0;
    for (int32_t start = 0; start < kKinds; ++start) {
        int highBefore = 0;
        if (start == low + 1) continue;  // the lap ends at start - 1, the low kind, unexamined
        if (start == 0) highBefore = low - 1;
        else if (start <= low) highBefore = low - start;
        else highBefore = (kKinds - start) + (low - 1);
        sum += std::pow(0.9, highBefore);
    }
    return sum / kKinds;
}

const card_draw::IsOwned kNothingOwned = [](int32_t) { return false; };

// The draw's odds, each case a seeded run of 40000 draws.
TEST(CardDrawTest, OddsOfTheDraw) {
    constexpr int32_t kLow = 34;
    struct Case {
        const char* name;
        bool premium;
        card_draw::IsOwned owned;
        card_draw::TierOf tierOf;
        std::function<void(const Tally&)> check;
    };
    const Case cases[] = {
        {"a normal draw takes the first pass seven times in ten and finds its kind near the start", false,
         kNothingOwned, rosterTier,
         [](const Tally& t) {
             EXPECT_NEAR(t.share(t.first), 0.70, 0.01);
             EXPECT_EQ(t.fallback, 0);
             EXPECT_EQ(t.kinds[0], 0);
             EXPECT_LT(t.share(t.highTier), 0.2);  // a high tier only by its 10 % roll
             EXPECT_GT(t.highTier, 0);
         }},
        {"a premium draw yields only high tiers", true, kNothingOwned, rosterTier,
         [](const Tally& t) {
             EXPECT_EQ(t.highTier, kDraws);
             EXPECT_EQ(t.fallback, 0);
             EXPECT_EQ(t.kinds[0], 0);
             EXPECT_GT(t.share(t.first), 0.5);
         }},
        {"a normal draw takes a high tier one time in ten, and owned kinds are passed over untested", false,
         [](int32_t) { return true; },
         [](int32_t kind) { return kind == kLow ? UnitTier::Normal : UnitTier::Unique; },
         [](const Tally& t) {
             EXPECT_EQ(t.first, 0);  // everything is owned: the first pass never yields
             EXPECT_NEAR(t.share(t.kinds[kLow]), chanceOfTheLowKind(kLow), 0.01);
             EXPECT_LT(t.fallback, 10);
         }},
        {"the first pass walks 8 steps, the one past kind 67 among them, and only to unowned kinds", false,
         [](int32_t kind) { return kind != 1; }, [](int32_t) { return UnitTier::Normal; },
         [](const Tally& t) {
             // Kind 1 is reached from the starts 62..67, 0 and 1: 8 of 68.
             EXPECT_NEAR(t.share(t.first), 0.7 * 8 / kKinds, 0.005);
             EXPECT_EQ(t.firstPassKinds[1], t.first);
             EXPECT_GT(t.second - t.kinds[1], kDraws / 2);  // the second pass yields owned kinds
         }},
        {"with no kind to accept, a premium draw falls back to a random kind, 22 for 0", true, kNothingOwned,
         [](int32_t) { return UnitTier::Normal; },
         [](const Tally& t) {
             EXPECT_EQ(t.fallback, kDraws);
             EXPECT_EQ(t.kinds[0], 0);
             EXPECT_NEAR(t.share(t.kinds[22]), 2.0 / kKinds, 0.005);
             EXPECT_NEAR(t.share(t.kinds[40]), 1.0 / kKinds, 0.004);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(drawMany(c.premium, c.owned, c.tierOf));
    }
}

}  // namespace
