/*
 * Drives the purchase desk through requests, successes and failures, then the list of owed
 * products kept in the settings store. A request opened by ask is closed by takeSuccess, which
 * hands back the table row to grant, or by endRequest, which grants nothing. Desk and store are
 * both singletons, so the fixture runs the process reset and opens the store on a temporary folder
 * before a test body starts.
 */
#include "shop/purchase/PurchaseDesk.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ProcessReset.h"
#include "engine/SettingsStore.h"
#include "shop/purchase/OwedGrants.h"
#include "tests/engine/TempFolder.h"

namespace {

class PurchaseDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ProcessReset::run();
        eng::SettingsStore::instance().resetInMemory();
        ASSERT_TRUE(eng::SettingsStore::instance().open(folder.path()));
    }
    void TearDown() override { eng::ProcessReset::run(); }
    static host::IapProduct product(const std::string& name) { return {name, "id." + name}; }
    // Bound before SetUp runs its reset, so the desk has to remain the same object across a reset.
    PurchaseDesk& desk = PurchaseDesk::instance();
    TempFolder folder;
};

TEST_F(PurchaseDeskTest, ASuccessIsGrantedOnceForTheProductAskedFor) {
    ASSERT_TRUE(desk.ask("bag_of_gems"));
    EXPECT_EQ(desk.takeSuccess(product("sack_of_gems")), nullptr);  // not the one asked for
    // The mismatched success above must leave the request open, or this one would find nothing to
    // take.
    const cashtem::Row* row = desk.takeSuccess(product("bag_of_gems"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->amount, 150);
    EXPECT_EQ(desk.takeSuccess(product("bag_of_gems")), nullptr);  // a second success
    EXPECT_FALSE(desk.isPending());
}

TEST_F(PurchaseDeskTest, NamesOutsideTheTableAndUnaskedHiddenUnitsAreRefused) {
    EXPECT_FALSE(desk.ask("free_gems"));
    EXPECT_FALSE(desk.ask(std::string(5000, 'x')));
    EXPECT_EQ(desk.takeSuccess(product("free_gems")), nullptr);
    // The single units have no tile: a success nobody asked for grants nothing.
    EXPECT_EQ(desk.takeSuccess(product("unit_tolvang")), nullptr);
    ASSERT_TRUE(desk.ask("unit_tolvang"));
    EXPECT_NE(desk.takeSuccess(product("unit_tolvang")), nullptr);
    EXPECT_EQ(PurchaseDesk::shown(std::string("a\nb") + std::string(100, 'c')).size(), PurchaseDesk::kLongestName);
    EXPECT_EQ(PurchaseDesk::shown("a\nb"), "a?b");
}

TEST_F(PurchaseDeskTest, FailureOrCancelEndsOnlyItsOwnRequest) {
    ASSERT_TRUE(desk.ask("bag_of_gold"));
    ASSERT_TRUE(desk.ask("sack_of_gems"));
    EXPECT_FALSE(desk.endRequest(product("chest_of_gold")));
    EXPECT_TRUE(desk.endRequest(product("bag_of_gold")));
    EXPECT_EQ(desk.takeSuccess(product("bag_of_gold")), nullptr);
    EXPECT_NE(desk.takeSuccess(product("sack_of_gems")), nullptr);
    // Both earlier requests have given up their slots by now; one still held would make this loop
    // fail before kMostPending. Repeats of one name take a slot apiece.
    for (std::size_t i = 0; i < PurchaseDesk::kMostPending; ++i) EXPECT_TRUE(desk.ask("sack_of_gold"));
    EXPECT_FALSE(desk.ask("sack_of_gold"));
}

TEST_F(PurchaseDeskTest, OwedProductsAreReadBackOnlyAsUnitProducts) {
    EXPECT_TRUE(owed_grants::load().empty());
    EXPECT_TRUE(owed_grants::add("draw_card_prem_3"));
    EXPECT_FALSE(owed_grants::add("bag_of_gems"));  // packs are never owed
    EXPECT_EQ(owed_grants::load(), std::vector<std::string>{"draw_card_prem_3"});
    // A stored list that was tampered with keeps only what the shop can owe, at most 16.
    std::string stored = "unit_quillverd,,bag_of_gold,\x01zz,";
    // 21 entries could be owed: the unit and 20 cards, repeats included. The blank, the pack and
    // the unprintable name are dropped, so load gives the unit and 15 cards.
    for (int i = 0; i < 20; ++i) stored += "draw_card_norm_3,";
    eng::SettingsStore::instance().setStringForKey(owed_grants::kKey, stored);
    const std::vector<std::string> owed = owed_grants::load();
    ASSERT_EQ(owed.size(), owed_grants::kMost);
    EXPECT_EQ(owed.front(), "unit_quillverd");
    // The stored list already counts as full, so another valid product is refused.
    EXPECT_FALSE(owed_grants::add("draw_card_norm_3"));
    EXPECT_TRUE(owed_grants::store({}));
    EXPECT_FALSE(eng::SettingsStore::instance().hasKey(owed_grants::kKey));
}

}  // namespace
