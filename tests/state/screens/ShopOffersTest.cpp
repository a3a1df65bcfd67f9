/*
 * Checks when the shop's ten offers are made anew and that they reach the save. The fixture stores
 * a game, loads it into a SaveLayer and pins the wall clock, so the tests decide what time
 * checkRefeshShopItemArr sees. One test follows the first opening from an empty list to the stored
 * state; the other moves the clock around one stamp and looks whether a marked offer has gone.
 */
#include <gtest/gtest.h>

#include "content/shop/OfferRules.h"
#include "engine/Clock.h"
#include "state/screens/SaveLayer.h"
#include "tests/state/StateTestUtil.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

// A progress screen over a stored fresh game, with the wall clock fixed.
class ShopOffersTest : public MenuFixture {
protected:
    // Divisible by 600 (2833334 * 600), so a stamp rounded down to ten minutes can equal it
    // exactly.
    static constexpr int64_t k1200 = 1700000400;  // a 10-minute boundary

    void SetUp() override {
        MenuFixture::SetUp();
        storeSave();
        screen = SaveLayer::create();
        screen->loadGameData();
        scene->addChild(screen);
        // Three minutes past the boundary: the first test expects the stamp k1200, so these 180
        // seconds must be dropped.
        eng::Clock::set(k1200 + 180);
    }
    void TearDown() override {
        // The set time is static and would outlive this test.
        eng::Clock::clear();
        MenuFixture::TearDown();
    }
    std::vector<int32_t> kinds() const {
        std::vector<int32_t> out;
        for (const ShopItemData_MEM* o : screen->myShopItemDataArray_MEM) out.push_back(o->unitKind);
        return out;
    }

    SaveLayer* screen = nullptr;
};

TEST_F(ShopOffersTest, AFreshGameMakesTenOffersAtTheFirstOpeningAndSavesThem) {
    ASSERT_TRUE(screen->myShopItemDataArray_MEM.empty());
    screen->checkRefeshShopItemArr(false);
    ASSERT_EQ(screen->myShopItemDataArray_MEM.size(), 10u);
    EXPECT_EQ(screen->time_ShopRefresh, static_cast<double>(k1200));
    const PlayerState saved = stored();
    ASSERT_EQ(saved.myShopItemDataArray_MEM.size(), 10u);
    EXPECT_EQ(saved.time_ShopRefresh, static_cast<double>(k1200));
    for (std::size_t i = 0; i < 10; ++i) {
        const ShopItemData_MEM* o = saved.myShopItemDataArray_MEM.at(i);
        EXPECT_TRUE(shop_offers::isValidOffer({o->shopMenuKind, o->unitKind, o->per_Discount})) << i;
        EXPECT_EQ(o->unitKind, screen->myShopItemDataArray_MEM.at(i)->unitKind);
    }
}

TEST_F(ShopOffersTest, OffersChangeOnlyAfterTheNextBoundaryOrWhenForced) {
    screen->checkRefeshShopItemArr(false);
    const double stamp = screen->time_ShopRefresh;
    // Marks the offers so a regeneration shows even when it draws the same kinds.
    const auto mark = [&] { screen->myShopItemDataArray_MEM.at(0)->per_Discount = -1; };
    const auto regenerated = [&] { return screen->myShopItemDataArray_MEM.at(0)->per_Discount != -1; };
    struct Case {
        int64_t now;
        bool force;
        bool regenerates;
    };
    const Case cases[] = {
        {k1200 + 600, false, false},      // 12:10:00
        {k1200 + 601, false, true},       // 12:10:01
        {k1200 + 300, true, true},        // the countdown forces it
        {k1200 - 3600, false, true},      // the clock was set back an hour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - k1200);
        // A regenerating case moves the stamp, so each case starts again from the first one: 600
        // seconds after it is still too early, 601 is enough.
        screen->time_ShopRefresh = stamp;
        mark();
        eng::Clock::set(c.now);
        screen->checkRefeshShopItemArr(c.force);
        EXPECT_EQ(regenerated(), c.regenerates);
        EXPECT_EQ(screen->myShopItemDataArray_MEM.size(), 10u);
        if (c.regenerates) {
            EXPECT_EQ(screen->time_ShopRefresh, static_cast<double>(shop_offers::stampOf(c.now)));
        }
    }
    // After the set-back regeneration the offers hold again until ten minutes have passed.
    mark();
    // The stamp is now an hour before k1200, so 60 seconds on is well inside its ten minutes.
    eng::Clock::advance(60);
    screen->checkRefeshShopItemArr(false);
    EXPECT_FALSE(regenerated());
}

}  // namespace
