/*
 * Checks the rules behind the shop's rotating unit offers: the discount draw, the price after it,
 * which kinds a tab may show, how a set of offers is made and when it must be made again.
 * generateOffers takes its random source, prices and tiers as arguments, so fixed draws and a fake
 * roster make its walk predictable. Tab 1 is filled first and tab 2 after it, with five offers
 * each when enough kinds qualify. The refresh tests work on time stamps rounded to ten-minute
 * boundaries, and the last test covers the limits on what a player may hold.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/shop/OfferRules.h"

namespace {

using namespace shop_offers;

// The draw is taken modulo 100: 0 to 69 give no discount, 70 to 84 give 25, 85 to 97 give 50, and
// 98 and 99 give 75. So 170 counts as 70, and 4294967199 counts as 99.
TEST(OfferRulesTest, DiscountsFollowTheDrawTable) {
    struct Case {
        uint32_t draw;
        int32_t percent;
    };
    const Case cases[] = {{0, 0},    {69, 0},   {70, 25},  {84, 25},  {85, 50},
                          {97, 50},  {98, 75},  {99, 75},  {170, 25}, {4294967199u, 75}};
    for (const Case& c : cases) EXPECT_EQ(discountOf(c.draw), c.percent) << c.draw;
    int counts[4] = {};
    // Dividing the percentage by 25 turns 0, 25, 50 and 75 into the indexes 0 to 3. One full round
    // of 100 draws then shows the odds directly as percentages.
    for (uint32_t d = 0; d < 100; ++d) ++counts[discountOf(d) / 25];
    EXPECT_EQ(counts[0], 70);
    EXPECT_EQ(counts[1], 15);
    EXPECT_EQ(counts[2], 13);
    EXPECT_EQ(counts[3], 2);
}

TEST(OfferRulesTest, DiscountedPricesTruncate) {
    EXPECT_EQ(discountedPrice(750, 0), 750);
    EXPECT_EQ(discountedPrice(750, 25), 562);   // 562.5
    EXPECT_EQ(discountedPrice(125, 75), 31);    // 31.25
    EXPECT_EQ(discountedPrice(2147483647, 50), 1073741823);  // the product needs 64 bits
}

// The tiers are split without overlap: tab 1 takes 0 to 2, tab 2 takes 3 and up. Tabs 0 and 3 take
// no unit offers at all.
TEST(OfferRulesTest, TabsOfferOnlyGoldAndGemKindsOfTheirBand) {
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        const ShopPrice price = shopPriceOf(rosterClassData(static_cast<UnitKind>(kind), BtType::DisplayOnly,
                                                            LangType::English));
        const int32_t tier = static_cast<int32_t>(rosterTierOf(static_cast<UnitKind>(kind)));
        EXPECT_EQ(isOfferable(1, kind), price.isOffered && tier <= 2) << kind;
        EXPECT_EQ(isOfferable(2, kind), price.isOffered && tier >= 3) << kind;
        EXPECT_FALSE(isOfferable(0, kind));
        EXPECT_FALSE(isOfferable(3, kind));
    }
    // Kind numbers outside the range must be refused, not looked up in the roster.
    EXPECT_FALSE(isOfferable(1, -1));
    EXPECT_FALSE(isOfferable(1, 68));
}

// A fake roster: every kind in gold, tier kind % 6, and kind 5 not for sale.
ShopPrice fakePrice(int32_t kind) { return {kind != 5, PriceType::Gold, 100}; }
// Tiers repeat every six kinds, so kinds 0 to 2 belong to tab 1, 3 to 5 to tab 2, 6 to 8 to tab 1
// again, and so on.
UnitTier fakeTier(int32_t kind) { return static_cast<UnitTier>(kind % 6); }

TEST(OfferRulesTest, GenerationWalksFromTheRandomStartAndDrawsADiscountPerOffer) {
    // Start 2, discount draw 99 (75 %), start 2 again: the walk passes the kind already taken.
    std::vector<uint32_t> draws = {2, 99, 2, 70, 2, 0, 66, 85, 67, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The lambda captures this counter by reference, so each call takes the next draw. Ten offers
    // use two draws each, a start and then a discount, which is 20 of the 22 values.
    std::size_t next = 0;
    const std::vector<Offer> offers =
        generateOffers([&] { return draws.at(next++ % draws.size()); }, fakePrice, fakeTier);
    ASSERT_EQ(offers.size(), 10u);
    // Tab 1 takes tiers 0..2: from 2 the walk tries 3 (tier 3), 4, 5 (not sold), 6 (tier 0).
    EXPECT_EQ(offers[0].unitKind, 6);
    EXPECT_EQ(offers[0].per_Discount, 75);
    // The second walk also starts at 2 but finds 6 already taken, so it goes on to 7. Its discount
    // draw of 70 gives 25 %.
    EXPECT_EQ(offers[1].unitKind, 7);
    EXPECT_EQ(offers[1].per_Discount, 25);
    EXPECT_EQ(offers[2].unitKind, 8);
    EXPECT_EQ(offers[3].unitKind, 67);  // from 66
    EXPECT_EQ(offers[3].per_Discount, 50);
    EXPECT_EQ(offers[4].unitKind, 0);   // from 67 the walk wraps to 0
    EXPECT_EQ(offers[5].unitKind, 3);   // tab 2 from 0: kind 3 is the first of tiers 3..5
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const Offer& o = offers[i];
        EXPECT_EQ(o.shopMenuKind, i < 5 ? 1 : 2);
        EXPECT_TRUE(isOfferable(o.shopMenuKind, o.unitKind, fakePrice, fakeTier));
        EXPECT_TRUE(isKnownDiscount(o.per_Discount));
    }
}

TEST(OfferRulesTest, RosterGenerationGivesFiveDistinctKindsPerTab) {
    // With no arguments the random source is a real one, so the rules are checked over many runs
    // instead of against fixed results.
    for (int run = 0; run < 50; ++run) {
        const std::vector<Offer> offers = generateOffers();
        ASSERT_EQ(offers.size(), 10u);
        std::set<int32_t> kinds[3];
        for (std::size_t i = 0; i < offers.size(); ++i) {
            EXPECT_EQ(offers[i].shopMenuKind, i < 5 ? 1 : 2);
            EXPECT_TRUE(isValidOffer(offers[i]));
            kinds[offers[i].shopMenuKind].insert(offers[i].unitKind);
        }
        // The set drops repeats, so five entries from five offers prove that no kind appears twice
        // in a tab.
        EXPECT_EQ(kinds[1].size(), 5u);
        EXPECT_EQ(kinds[2].size(), 5u);
    }
}

// The third search in tab 1 finds both kinds taken. It has to give up after one trip round the
// kinds, or generation would never end.
TEST(OfferRulesTest, ATabWithTooFewKindsStopsAfterOneLap) {
    const auto onlyTwo = [](int32_t kind) { return ShopPrice{kind == 1 || kind == 2, PriceType::Gold, 1}; };
    const std::vector<Offer> offers = generateOffers([] { return 0u; }, onlyTwo, fakeTier);
    EXPECT_EQ(offers.size(), 2u);  // kinds 1 and 2 (tiers 1, 2); tab 2 finds none
}

TEST(OfferRulesTest, RegenerationIsDueAfterTenMinutesOrWhenTheClockWentBack) {
    const int64_t t1203 = 1700000400 + 180;  // 1700000400 is a 10-minute boundary
    // The stamp is rounded down to the boundary, so offers made 180 seconds into a period become
    // due 421 seconds later, not after a full ten minutes.
    const int64_t stamp = stampOf(t1203);
    EXPECT_EQ(stamp, 1700000400);
    // Rounding goes towards the earlier boundary for negative times too, whereas plain integer
    // division would give 0.
    EXPECT_EQ(stampOf(-1), -600);
    struct Case {
        int64_t now;
        bool due;
    };
    // A refresh is due when more than 600 seconds have passed or the difference is negative.
    // Exactly 600 is not yet due.
    const Case cases[] = {
        {stamp, false}, {stamp + 600, false}, {stamp + 601, true}, {stamp + 86400 * 365, true},
        {stamp - 1, true},  // set back: made again once, stamped earlier
    };
    for (const Case& c : cases) EXPECT_EQ(isRefreshDue(c.now, stamp), c.due) << c.now - stamp;
    // After a regeneration at a set-back clock the offers hold for the next ten minutes again.
    const int64_t back = stamp - 5000;
    EXPECT_FALSE(isRefreshDue(back + 10, stampOf(back)));
    // Stamps beyond every clock count as never made.
    EXPECT_EQ(stampSeconds(1e30), 0);
    EXPECT_EQ(stampSeconds(-1e30), 0);
    EXPECT_EQ(stampSeconds(1700000400.9), 1700000400);
}

TEST(OfferRulesTest, TilesAreBuyableWithinTheirLimits) {
    // Pack tab 2 looks at the first holding and tab 3 at the second. At 999999999 the pack is
    // refused, while one below is still accepted, and a full holding of the other sort does not
    // matter.
    EXPECT_TRUE(isPackBuyable(2, {999999998, 0, 0}));
    EXPECT_FALSE(isPackBuyable(2, {999999999, 0, 0}));
    EXPECT_TRUE(isPackBuyable(3, {999999999, 999999998, 0}));
    EXPECT_FALSE(isPackBuyable(3, {0, 999999999, 0}));
    struct Case {
        int32_t cards;
        bool draw;
        bool offer;
    };
    for (const Case& c : {Case{247, true, true}, Case{248, false, true}, Case{249, false, true},
                          Case{250, false, false}}) {
        // The limit is 250 cards. A draw adds three, so it needs 247 or fewer, while a single
        // offer adds one and still fits at 249.
        EXPECT_EQ(isUnitBuyable(true, {0, 0, c.cards}), c.draw) << c.cards;
        EXPECT_EQ(isUnitBuyable(false, {0, 0, c.cards}), c.offer) << c.cards;
    }
}

}  // namespace
