/*
 * Checks what a kind costs in the shop and what it brings when sold. Both start from the base
 * price in the class data: shopPriceOf turns it into an offer in the kind's own currency, while
 * sellPriceOf adds the worth of the stat levels and gives gold whatever that currency is. A kind
 * that is not offered therefore still needs a base price. The last test feeds in extreme levels to
 * show that the result is held at the int32 limits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "content/roster/UnitRoster.h"

namespace {

UnitClassData shown(UnitKind kind) { return makeClassData(kind, BtType::DisplayOnly, LangType::English); }

// Gold offers are the base price times 7.5 and gem offers the base price times 0.05. A kind
// without an offer has amount 0, and its type tells NotOffered from None.
TEST(ShopPriceTest, OffersFollowTheKindsCurrency) {
    struct Case {
        UnitKind kind;
        bool offered;
        PriceType type;
        int32_t amount;
    };
    const Case cases[] = {
        {UnitKind::Farmer, true, PriceType::Gold, 4500},        // 600 x 7.5
        {UnitKind::BoneSnake, true, PriceType::Gold, 9450},     // 1260 x 7.5
        {UnitKind::KungfuGirl, true, PriceType::Gold, 15000},   // tier 3 in gold
        {UnitKind::SaberTooth, true, PriceType::Gold, 52500},   // tier 4 in gold
        {UnitKind::OldBarbarian, true, PriceType::Gems, 125},   // 2500 x 0.05
        {UnitKind::LittleBomber, true, PriceType::Gems, 75},    // tier 0 in gems
        {UnitKind::Daikon, true, PriceType::Gems, 50},
        {UnitKind::Drakan, true, PriceType::Gems, 90},          // 1800 x 0.05
        {UnitKind::Dragon, false, PriceType::NotOffered, 0},
        {UnitKind::Xenox, false, PriceType::NotOffered, 0},
        {UnitKind::SpaceJail, false, PriceType::NotOffered, 0},
        {UnitKind::MagicPort, false, PriceType::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toInt(c.kind));
        const ShopPrice p = shopPriceOf(shown(c.kind));
        EXPECT_EQ(p.isOffered, c.offered);
        EXPECT_EQ(p.priceType, c.type);
        EXPECT_EQ(p.amount, c.amount);
    }
}

TEST(ShopPriceTest, NotOfferedKindsStillHaveAPriceForSelling) {
    // These kinds show amount 0 in the shop, yet the base price must stay in the class data
    // because selling is computed from it.
    for (UnitKind k : {UnitKind::Dragon, UnitKind::Ulgrath, UnitKind::Minotauros, UnitKind::Gabriel,
                       UnitKind::Galactaus}) {
        EXPECT_EQ(shown(k).price, 5000);
        EXPECT_EQ(shown(k).priceType, PriceType::NotOffered);
    }
    EXPECT_EQ(shown(UnitKind::Xenox).price, 3000);
    EXPECT_EQ(shown(UnitKind::SpaceJail).price, 3500);
    EXPECT_EQ(shown(UnitKind::MagicPort).price, 5000);
}

// The level goes into the second member of each StatLevel and the first stays 0. The order is hp,
// mp, att, def, luck.
std::array<StatLevel, kStatCount> levelsOf(int32_t hp, int32_t mp, int32_t att, int32_t def, int32_t luck) {
    return {{{0, hp}, {0, mp}, {0, att}, {0, def}, {0, luck}}};
}

// The sum is (base price x 7.5 + total levels x tier factor x 30) x 0.2, truncated at the end.
// OldBarbarian is bought with gems, but its sale still uses the gold rate of 7.5.
TEST(ShopPriceTest, SellPriceWhateverTheCurrency) {
    struct Case {
        UnitKind kind;
        std::array<StatLevel, kStatCount> levels;
        int32_t gold;
    };
    const Case cases[] = {
        // (600 x 7.5 + 5 x 1.0 x 30) x 0.2 = 930
        {UnitKind::Farmer, levelsOf(1, 1, 1, 1, 1), 930},
        // (2500 x 7.5 + 5 x 1.9 x 30) x 0.2 = 3807
        {UnitKind::OldBarbarian, levelsOf(1, 1, 1, 1, 1), 3807},
        // (5000 x 7.5 + 50 x 2.5 x 30) x 0.2 = 8250, a kind never offered
        {UnitKind::Dragon, levelsOf(10, 10, 10, 10, 10), 8250},
        // (1260 x 7.5 + 13 x 1.6 x 30) x 0.2 = 2014.8, truncated
        {UnitKind::BoneSnake, levelsOf(1, 2, 3, 3, 4), 2014},
        // (5000 x 7.5 + 5 x 30) x 0.2 = 7530, the magic port has no currency
        {UnitKind::MagicPort, levelsOf(1, 1, 1, 1, 1), 7530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toInt(c.kind));
        const UnitClassData d = shown(c.kind);
        EXPECT_EQ(sellPriceOf(d.price, d.unitTier, c.levels), c.gold);
    }
}

// Levels read from a damaged save can be anything; the price stays a valid int32.
TEST(ShopPriceTest, SellPriceOfAbsurdLevelsIsHeldInRange) {
    // Five levels of INT32_MAX add up to about 1.07e10, which already overflows an int32 before
    // any factor is applied. The sum needs a wider type, and the result must be clamped before it
    // is narrowed.
    const auto huge = levelsOf(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
    EXPECT_EQ(sellPriceOf(5000, UnitTier::Cosmic, huge), INT32_MAX);
    const auto negative = levelsOf(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN);
    EXPECT_EQ(sellPriceOf(5000, UnitTier::Cosmic, negative), INT32_MIN);
}

}  // namespace
