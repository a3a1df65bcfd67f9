// The cash shop through the real screens: opened by taps from the main menu and from the
// battle-ready screen, its shelf, and purchases answered by the scripted host.
#include <optional>
#include <string>
#include <vector>

#include "app/GoldGemUI.h"
#include "content/enums/UnitKind.h"
#include "engine/Label.h"
#include "engine/TextMetrics.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "shop/purchase/OwedGrants.h"
#include "tests/engine/NarrowFontMetrics.h"
#include "tests/shop/ShopFixture.h"

namespace {

class CashShopTest : public ShopFixture {
protected:
    std::vector<int32_t> shelfIndexes(const CashShopScene* shop) {
        std::vector<int32_t> kinds;
        for (const MarketItemSprite* tile : shop->getShelf()->marketItemArr) kinds.push_back(tile->idx_Kind);
        return kinds;
    }
};

TEST_F(CashShopTest, MainMenuOpensThePartyShopOfGemPacksAndAPackIsGrantedOnce) {
    CashShopScene* shop = openFromMenu();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isPartyMode());
    EXPECT_TRUE(shop->marketMenuItemArr.empty());
    EXPECT_FALSE(shop->getTimer()->isVisible());
    EXPECT_EQ(shop->getCounter()->getMode(), GoldGemGemsOnly);
    EXPECT_EQ(shelfIndexes(shop), (std::vector<int32_t>{5, 6, 7, 8, 9}));
    auto* menu = dynamic_cast<MainMenu*>(shop->ownerLayer);
    ASSERT_NE(menu, nullptr);

    scripted.purchaseAnswers["bag_of_gems"] = host::PurchaseAnswer::Buy;
    eng::RefPtr<CashShopScene> held = shop;
    tapTile(shop, 1);
    EXPECT_EQ(hostCalls("iap.purchase(bag_of_gems)"), 1u);
    EXPECT_TRUE(shop->getConnecting()->isVisible());
    frames(2);
    finishTransition();
    frames(1);
    EXPECT_EQ(running<MainMenu>(), menu);
    EXPECT_FALSE(menu->isCashShopOn);
    EXPECT_EQ(menu->rs_Gem, 30 + 150);
    EXPECT_EQ(menu->accAmt_Purchase, 5);
    EXPECT_EQ(stored().rs_Gem, 30 + 150);
    EXPECT_EQ(stored().accAmt_Purchase, 5);
    // A second success for the same purchase is refused.
    held->onSuccess({"bag_of_gems", "scripted.bag_of_gems"});
    EXPECT_EQ(menu->rs_Gem, 180);
    EXPECT_TRUE(log->contains("that is not pending"));
}

TEST_F(CashShopTest, EveryAnswerOfTheServiceThroughTheScriptedHost) {
    using A = host::PurchaseAnswer;
    // The host answers the bag of gold on the frame after the tap; `instead` reaches the shop
    // first, in the tap's frame, as a stray answer of the service would.
    const struct {
        const char* name;
        std::optional<A> answer;  // none: the host fails the purchase
        std::function<void(CashShopScene*)> instead;
        bool granted;
    } cases[] = {
        {"success", A::Buy, {}, true},
        {"failure", std::nullopt, {}, false},
        {"cancel", A::Cancel, {}, false},
        {"restored", A::Cancel, [](CashShopScene* shop) { shop->onRestored({"bag_of_gold", "x"}); }, false},
        {"unknown product", A::Cancel, [](CashShopScene* shop) { shop->onSuccess({"bag_of_diamonds", "x"}); }, false},
        {"another product", A::Cancel, [](CashShopScene* shop) { shop->onSuccess({"trunk_of_gold", "x"}); }, false},
        {"hidden unit nobody asked for", A::Cancel,
         [](CashShopScene* shop) { shop->onSuccess({"unit_dravecourt", "x"}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CashShopScene* shop = openFromReady();
        ASSERT_NE(shop, nullptr);
        SaveLayer* owner = shop->ownerLayer;
        const int32_t gold = owner->rs_Gold;
        const std::size_t cards = owner->myCardArray_MEM.size();
        scripted.purchaseAnswers.clear();
        if (c.answer) scripted.purchaseAnswers["bag_of_gold"] = *c.answer;
        scripted.clearCalls();
        tapTile(shop, 1);
        ASSERT_EQ(hostCalls("iap.purchase(bag_of_gold)"), 1u);
        EXPECT_TRUE(shop->getConnecting()->isVisible());
        if (c.instead) c.instead(shop);
        frames(1);
        EXPECT_EQ(owner->myCardArray_MEM.size(), cards);
        if (c.granted) {
            EXPECT_EQ(owner->rs_Gold, gold + 16500);
            EXPECT_EQ(owner->accAmt_Purchase, 2);
            finishTransition();
            EXPECT_EQ(runningShop(), nullptr);
            continue;
        }
        EXPECT_EQ(owner->rs_Gold, gold);
        EXPECT_EQ(owner->accAmt_Purchase, 0);
        // The shop stays open and idle: the connecting image is gone and the tiles take taps.
        EXPECT_EQ(runningShop(), shop);
        EXPECT_FALSE(shop->getConnecting()->isVisible());
        EXPECT_FALSE(shop->getShelf()->isWorkingOn_MaktetContent);
        EXPECT_FALSE(PurchaseDesk::instance().isPending());
        shop->closeMenu(nullptr);
        frames(2);
        finishTransition();
    }
}

TEST_F(CashShopTest, AResultAfterTheShopClosedIsGrantedToTheScreenAndSaved) {
    CashShopScene* shop = openFromReady();
    ASSERT_NE(shop, nullptr);
    SaveLayer* owner = shop->ownerLayer;
    tapTile(shop, 6);  // the bag of gems; the scripted host has no answer yet
    ASSERT_EQ(hostCalls("iap.purchase(bag_of_gems)"), 1u);
    scripted.purchaseAnswers["bag_of_gems"] = host::PurchaseAnswer::Buy;
    // The player leaves before the answer comes.
    shop->closeMenu(nullptr);
    frames(2);
    finishTransition();
    EXPECT_EQ(running<BattleReadyLayer>(), owner);
    EXPECT_EQ(owner->rs_Gem, 30 + 150);
    EXPECT_EQ(stored().rs_Gem, 30 + 150);
    EXPECT_EQ(stored().accAmt_Purchase, 5);
    EXPECT_FALSE(PurchaseDesk::instance().isPending());
}

TEST_F(CashShopTest, BattleReadyScreenOpensTheTabsAndAUnitOfferIsBoughtForItsPrice) {
    CashShopScene* shop = openFromReady([](PlayerState& s) {
        s.rs_Gold = 900000;
        s.rs_Gem = 90000;
    });
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->marketMenuItemArr.size(), 3u);
    EXPECT_TRUE(shop->getTimer()->isVisible());
    // Both totals stand on the screen.
    for (const eng::Node* total : {static_cast<const eng::Node*>(shop->getCounter()->getGoldLabel()),
                                   static_cast<const eng::Node*>(shop->getCounter()->getGemLabel())}) {
        ASSERT_NE(total, nullptr);
        const eng::Vec2 at = total->getParent()->convertToWorldSpace(total->getPosition());
        EXPECT_LT(at.y, 1080 - 20);
        EXPECT_LT(at.x, 1920 - 20);
    }
    EXPECT_EQ(shelfIndexes(shop), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    SaveLayer* owner = shop->ownerLayer;
    EXPECT_EQ(owner->myShopItemDataArray_MEM.size(), 10u);  // the first opening made the offers

    tapTab(shop, 1);
    EXPECT_EQ(owner->curShopMenuKind, 1);
    const auto& tiles = shop->getShelf()->marketItemArr;
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles.at(0)->idx_Kind, 11);
    const MarketItemSprite* offer = tiles.at(1);
    EXPECT_EQ(offer->shopMenuKind, 1);
    const int32_t price = offer->amt_Price;
    const int32_t payGold = offer->type_Pay == 2;
    const int32_t offeredKind = offer->idx_Kind;  // the tile goes with the shop
    const std::size_t cards = owner->myCardArray_MEM.size();

    tapTile(shop, 1);
    ASSERT_TRUE(shop->isPopupShown());
    EXPECT_EQ(shop->getCardPreview()->getChildrenCount(), 1u);
    tapPopup(shop, 0);
    EXPECT_EQ(owner->myCardArray_MEM.size(), cards + 1);
    EXPECT_EQ(owner->myCardArray_MEM.back()->unitKind, offeredKind);
    EXPECT_EQ(payGold ? owner->rs_Gold : owner->rs_Gem, payGold ? 900000 - price : 90000 - price);
    EXPECT_EQ(owner->accAmt_Purchase, 0);
    finishTransition();
    frames(1);
    EXPECT_EQ(running<BattleReadyLayer>(), owner);
    EXPECT_FALSE(childrenAtZ(owner, SaveLayer::kZRevealCard).empty());  // the reveal plays on the owner screen
    EXPECT_EQ(stored().myCardArray_MEM.size(), cards + 1);
}

// Every offer at a discount, in the fixed measure and in a narrower font: the discounted price
// stands clear right of the old one and inside the tile, and the strike line crosses the old
// digits from end to end without reaching the new ones.
TEST_F(CashShopTest, ADiscountedPriceStandsBesideTheStruckOldOneInsideItsTile) {
    SaveLayer* owner = SaveLayer::create();
    scene->addChild(owner);
    const eng::NarrowFontMetrics narrow;
    // Where a price label's digits lie on the tile: from the left of its box, as wide as measured.
    const auto digits = [](const eng::Node* label) {
        const auto* text = dynamic_cast<const eng::Label*>(label);
        const float left = label->getPositionX() - label->getContentSize().width / 2;
        return std::pair{left, left + eng::TextMetrics::current().lineWidth(text->getString(), text->getSystemFontName(),
                                                                            text->getSystemFontSize())};
    };
    for (const eng::TextMetrics* metrics : {static_cast<const eng::TextMetrics*>(nullptr),
                                            static_cast<const eng::TextMetrics*>(&narrow)}) {
        const eng::InstalledTextMetrics installed(metrics);
        int discounted = 0;
        for (int32_t kind = 0; kind < kCollectableKindCount; ++kind) {
            SCOPED_TRACE(std::string(metrics ? "narrow " : "fixed ") + std::to_string(kind));
            MarketItemSprite* tile = MarketItemSprite::create(owner, 1, kind, 25);
            ASSERT_NE(tile, nullptr);
            if (tile->type_Pay != 2 && tile->type_Pay != 3) continue;  // kinds no offer sells
            ++discounted;
            const auto [oldLeft, oldRight] = digits(tile->priceLabel);
            ASSERT_NE(tile->discountLabel, nullptr);
            const auto [newLeft, newRight] = digits(tile->discountLabel);
            SCOPED_TRACE(dynamic_cast<const eng::Label*>(tile->priceLabel)->getString() + " " +
                         dynamic_cast<const eng::Label*>(tile->discountLabel)->getString());
            EXPECT_GT(newLeft, oldRight + 8);
            EXPECT_LE(newRight, 240 - 8);
            EXPECT_GT(oldLeft, tile->coinIcon->getBoundingBox().getMaxX());
            const eng::Rect strike = tile->strikeLine->getBoundingBox();
            EXPECT_LT(strike.getMinX(), oldLeft);
            EXPECT_GT(strike.getMaxX(), oldRight);
            EXPECT_LT(strike.getMaxX(), newLeft);
        }
        EXPECT_GT(discounted, 10);
    }
}

// A pack's picture stands where the tile places it, 420 above the tile's centre, and is painted
// low on its tall frame: inside the tile's touch area, above the plate with its name, at both
// screen sizes.
TEST_F(CashShopTest, APackPictureLiesInsideItsTileAboveItsPlate) {
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        start(size);
        registerShopScenes();
        const float s = ScreenMetrics::fromVisibleSize(size).scale;
        SaveLayer* owner = SaveLayer::create();
        scene->addChild(owner);
        const eng::Vec2 centre(size.width / 2, size.height / 2 - 40 * s);
        for (int32_t index = 0; index < 10; ++index) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " pack " + std::to_string(index));
            MarketItemSprite* tile = MarketItemSprite::create(owner, 0, index, 0);
            ASSERT_NE(tile, nullptr);
            tile->setPosition(centre);
            scene->addChild(tile);
            frames(1);
            EXPECT_EQ(tile->itemImgNode->getPosition(), eng::Vec2(0, 420 * s));
            int pictures = 0;
            for (const auto& r : backend.renderer().lastFrameOf("standIn")) {
                if (r.role != eng::StandInRole::Icon || (r.text != "Gold" && r.text != "Gems")) continue;
                ++pictures;
                const eng::Rect box = r.world.apply(r.rect);
                EXPECT_GE(box.getMinX(), centre.x - 240 * s);
                EXPECT_LE(box.getMaxX(), centre.x + 240 * s);
                EXPECT_GE(box.getMinY(), centre.y - 84 * s);          // the plate's top
                EXPECT_LE(box.getMaxY(), centre.y + 0.9f * 376 * s);  // the touch area's top
            }
            EXPECT_EQ(pictures, 1);
            tile->removeFromParent();
        }
    }
}

TEST_F(CashShopTest, PopupRefusesWhatCannotBePaidOrHeldAndKeepsItsTile) {
    CashShopScene* shop = openFromReady([](PlayerState& s) { s.rs_Gold = s.rs_Gem = 0; });
    ASSERT_NE(shop, nullptr);
    tapTab(shop, 2);
    tapTile(shop, 1);
    ASSERT_TRUE(shop->isPopupShown());
    const std::size_t cards = shop->ownerLayer->myCardArray_MEM.size();
    tapPopup(shop, 0);
    EXPECT_TRUE(shop->isPopupShown());
    EXPECT_EQ(childrenAtZ(shop, CashShopScene::kZMessage).size(), 1u);  // "You need more ..."
    EXPECT_EQ(shop->ownerLayer->myCardArray_MEM.size(), cards);
    // The exit button does nothing while the popup shows; the back key answers No.
    shop->closeMenu(nullptr);
    EXPECT_EQ(runningShop(), shop);
    back();
    EXPECT_FALSE(shop->isPopupShown());
    EXPECT_EQ(shop->getCardPreview()->getChildrenCount(), 0u);
}

TEST_F(CashShopTest, ADragScrollsTheRowAndDoesNotBuy) {
    CashShopScene* shop = openFromReady();
    ASSERT_NE(shop, nullptr);
    CashShopLayer* shelf = shop->getShelf();
    drag(onTile(shop, 2), onTile(shop, 2) + eng::Vec2(-200, 0));
    EXPECT_EQ(hostCalls("iap.purchase"), 0u);
    EXPECT_LT(shelf->getPositionX(), 0);
    seconds(2);
    EXPECT_EQ(shelf->scrollSpeed, 0);
    // A tremor below 4 points still buys.
    const float x = shelf->getPositionX();
    const eng::Vec2 at = onTile(shop, 3);
    backend.touchDown(at);
    frames(1);
    backend.touchMove(at + eng::Vec2(2, 3));
    frames(1);
    backend.touchUp(at + eng::Vec2(2, 3));
    frames(1);
    EXPECT_FLOAT_EQ(shelf->getPositionX(), x);
    EXPECT_EQ(hostCalls("iap.purchase(chest_of_gold)"), 1u);
}

TEST_F(CashShopTest, OfflineTheShelfRefusesRealMoneyBeforeAnyRequestAndExitLeaves) {
    scripted.internet = false;
    CashShopScene* shop = openFromReady();
    ASSERT_NE(shop, nullptr);
    tapTile(shop, 0);
    EXPECT_EQ(hostCalls("iap.purchase"), 0u);
    EXPECT_FALSE(shop->getConnecting()->isVisible());
    EXPECT_FALSE(shop->getShelf()->isWorkingOn_MaktetContent);
    // The exit button leads back to the owner screen.
    SaveLayer* owner = shop->ownerLayer;
    const eng::Node* exit = shop->getExitMenu()->getChildren().at(0);
    tapAt(exit->getParent()->convertToWorldSpace(exit->getPosition()));
    frames(1);
    EXPECT_EQ(running<BattleReadyLayer>(), owner);
}

TEST_F(CashShopTest, FullCollectionsMaskDrawsAndAPaidDrawWithoutRoomIsKeptUntilThereIsRoom) {
    CashShopScene* shop = openFromReady([](PlayerState& s) { addCards(s, 248 - 2); });
    ASSERT_NE(shop, nullptr);
    tapTab(shop, 1);
    EXPECT_FALSE(shop->getShelf()->marketItemArr.at(0)->isAbleBuy);  // 248 cards: no draw
    EXPECT_TRUE(shop->getShelf()->marketItemArr.at(1)->isAbleBuy);
    SaveLayer* owner = shop->ownerLayer;
    // A paid draw whose answer finds no room (cards joined meanwhile).
    addCards(*owner, 2);
    ASSERT_TRUE(PurchaseDesk::instance().ask("draw_card_norm_3"));
    shop->onSuccess({"draw_card_norm_3", "x"});
    EXPECT_EQ(owner->myCardArray_MEM.size(), 250u);
    EXPECT_EQ(owner->accAmt_Purchase, 0);
    EXPECT_EQ(owed_grants::load(), std::vector<std::string>{"draw_card_norm_3"});
    finishTransition();
    frames(1);
    // Room again: the next opening of the shop delivers the three units with their points.
    for (int i = 0; i < 5; ++i) owner->myCardArray_MEM.erase(owner->myCardArray_MEM.size() - 1);
    owner->saveGameData_To_MEM();
    BattleReadyLayer* ready = running<BattleReadyLayer>();
    ASSERT_EQ(ready, owner);
    seconds(8);
    tap(ready->menuShop);
    ASSERT_NE(waitForShop(), nullptr);
    EXPECT_EQ(owner->myCardArray_MEM.size(), 248u);
    EXPECT_EQ(owner->accAmt_Purchase, 2);
    EXPECT_TRUE(owed_grants::load().empty());
}

}  // namespace

namespace {

TEST_F(CashShopTest, PackGrantsSumIn64BitsAndPointsStopAtTheirCap) {
    const struct {
        const char* product;
        int32_t gold, gems, points;
        int32_t expectGold, expectGems, expectPoints;
    } cases[] = {
        {"bag_of_gems", 200, 30, 0, 200, 180, 5},
        {"trunk_of_gems", 0, 0, 999998, 0, 2400, 999999},
        // A total past the pack limit (a late answer) is held at the 32-bit ceiling, never wrapped.
        {"trunk_of_gold", 2147400000, 0, 0, 2147483647, 0, 20},
        {"sack_of_gold", 999999999, 0, 2000000, 1000007499, 0, 999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        CashShopScene* shop = openFromReady();
        ASSERT_NE(shop, nullptr);
        SaveLayer* owner = shop->ownerLayer;
        owner->rs_Gold = c.gold;
        owner->rs_Gem = c.gems;
        owner->accAmt_Purchase = c.points;
        ASSERT_TRUE(PurchaseDesk::instance().ask(c.product));
        shop->onSuccess({c.product, "x"});
        EXPECT_EQ(owner->rs_Gold, c.expectGold);
        EXPECT_EQ(owner->rs_Gem, c.expectGems);
        EXPECT_EQ(owner->accAmt_Purchase, c.expectPoints);
        EXPECT_EQ(stored().accAmt_Purchase, c.expectPoints);
        frames(2);
        finishTransition();
        EXPECT_EQ(runningShop(), nullptr);
    }
}

TEST_F(CashShopTest, ADrawThatWouldPassTheCardLimitIsRefusedBeforeAnyRequest) {
    CashShopScene* shop = openFromReady([](PlayerState& s) { addCards(s, 248 - 2); });
    ASSERT_NE(shop, nullptr);
    shop->getShelf()->tryConnect_Network_ToBuy(0, 12);
    EXPECT_EQ(hostCalls("iap.purchase"), 0u);
    EXPECT_FALSE(shop->getConnecting()->isVisible());
    EXPECT_EQ(childrenAtZ(shop, CashShopScene::kZMessage).size(), 1u);  // "You will exceed max units."
    // An index outside the table is logged and ignored.
    shop->getShelf()->tryConnect_Network_ToBuy(0, 10);
    EXPECT_TRUE(log->contains("kind:10 로 범위에러 발생"));
    EXPECT_EQ(hostCalls("iap.purchase"), 0u);
}

}  // namespace
