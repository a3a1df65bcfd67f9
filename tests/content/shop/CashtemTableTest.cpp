/*
 * Checks the table of products sold for money and the two ways to look one up. Shelf products are
 * found by index or by product name, hidden ones by name alone, since their index is -1. Each row
 * carries its price in whole dollars, the kind of reward and the amount, and the label and
 * description are derived from the row on request. Product names work as keys, so they must be
 * unique and match exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/shop/CashtemTable.h"

namespace {

using cashtem::Reward;

TEST(CashtemTableTest, ShelfRowsAndHiddenProductsCarryTheirGrantAndPoints) {
    struct Case {
        int32_t index;
        const char* product;
        const char* name;
        // The whole-dollar price is one cent above the label: 1 gives "0.99$" and 20 gives
        // "19.99$".
        int32_t dollars;
        Reward reward;
        int32_t amount;
        const char* priceLabel;
    };
    const Case cases[] = {
        {0, "sack_of_gold", "Sack of Gold", 1, Reward::Gold, 7500, "0.99$"},
        {1, "bag_of_gold", "Bag of Gold", 2, Reward::Gold, 16500, "1.99$"},
        {2, "case_of_gold", "Case of Gold", 5, Reward::Gold, 48000, "4.99$"},
        {3, "chest_of_gold", "Chest of Gold", 10, Reward::Gold, 125000, "9.99$"},
        {4, "trunk_of_gold", "Trunk of Gold", 20, Reward::Gold, 365000, "19.99$"},
        {5, "sack_of_gems", "Sack of Gems", 2, Reward::Gems, 50, "1.99$"},
        {6, "bag_of_gems", "Bag of Gems", 5, Reward::Gems, 150, "4.99$"},
        {7, "case_of_gems", "Case of Gems", 10, Reward::Gems, 350, "9.99$"},
        {8, "chest_of_gems", "Chest of Gems", 20, Reward::Gems, 800, "19.99$"},
        {9, "trunk_of_gems", "Trunk of Gems", 50, Reward::Gems, 2400, "49.99$"},
        {11, "draw_card_norm_3", "Random 3 Unit", 2, Reward::Units, 3, "1.99$"},
        {12, "draw_card_prem_3", "Premium 3 Unit", 5, Reward::Units, 3, "4.99$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const cashtem::Row* row = cashtem::findRow(c.index);
        // ASSERT ends the test here on a missing row, because the lines below read through the
        // pointer.
        ASSERT_NE(row, nullptr);
        // Comparing the pointers shows that both look-ups lead to the same row, not to two rows
        // with equal contents.
        EXPECT_EQ(row, cashtem::findProduct(c.product));
        EXPECT_STREQ(row->name, c.name);
        EXPECT_EQ(row->priceDollars, c.dollars);
        EXPECT_EQ(row->reward, c.reward);
        EXPECT_EQ(row->amount, c.amount);
        EXPECT_EQ(cashtem::priceLabelOf(row->priceDollars), c.priceLabel);
    }
    // Both draws grant 3 units, so the unit kind number and the premium flag are what tell them
    // apart besides the price.
    EXPECT_EQ(cashtem::findRow(11)->unitKind, 9);
    EXPECT_FALSE(cashtem::findRow(11)->isPremium);
    EXPECT_EQ(cashtem::findRow(12)->unitKind, 10);
    EXPECT_TRUE(cashtem::findRow(12)->isPremium);

    struct Hidden {
        const char* product;
        int32_t kind;
    };
    for (const Hidden& h : {Hidden{"unit_dravecourt", 20}, Hidden{"unit_quillverd", 13},
                            Hidden{"unit_farrowmere", 22}, Hidden{"unit_tolvang", 23}}) {
        SCOPED_TRACE(h.product);
        const cashtem::Row* row = cashtem::findProduct(h.product);
        ASSERT_NE(row, nullptr);
        // Index -1 marks a product that has no place on the shelf. It grants one unit of a fixed
        // kind instead of a random draw.
        EXPECT_EQ(row->index, -1);
        EXPECT_FALSE(row->isRandomDraw);
        EXPECT_EQ(row->unitKind, h.kind);
        EXPECT_EQ(row->amount, 1);
        EXPECT_EQ(row->priceDollars, 3);
    }
}

TEST(CashtemTableTest, UnknownIndexesAndNamesFindNoProduct) {
    // Looking up -1 must give null even though the hidden rows hold that very index. 10 is a gap
    // between the shelf rows 9 and 11, and 13 lies just past the last one.
    for (int32_t index : {-1, 10, 13, 1000}) EXPECT_EQ(cashtem::findRow(index), nullptr) << index;
    // The look-up takes the exact product name: the display name, a trailing space, a bare prefix
    // or other capitals find nothing.
    for (const char* name : {"", "Sack of Gold", "sack_of_gold ", "unit_", "SACK_OF_GOLD"}) {
        EXPECT_EQ(cashtem::findProduct(name), nullptr) << name;
    }
    // The set drops repeated names, so 16 means 16 different ones: the 12 shelf products and 4
    // hidden ones checked above.
    std::set<std::string> names;
    for (const cashtem::Row* r = cashtem::begin(); r != cashtem::end(); ++r) names.insert(r->productName);
    EXPECT_EQ(names.size(), 16u);
}

TEST(CashtemTableTest, DescriptionsFollowTheLanguage) {
    const cashtem::Row& row = *cashtem::findRow(6);
    EXPECT_STREQ(cashtem::descriptionOf(row, LangType::Korean), "보석은 기적을 만든다.");
    EXPECT_STREQ(cashtem::descriptionOf(row, LangType::Japanese), "宝石は奇跡をつくる。");
    EXPECT_STREQ(cashtem::descriptionOf(row, LangType::English), "Gems make a miracle.");
}

}  // namespace
