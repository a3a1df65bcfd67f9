#include <gtest/gtest.h>

#include "app/DialogWindow.h"
#include "campaign/StageSelectLayer.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "state/records/CardData_MEM.h"
#include "tests/units/UnitsFixture.h"
#include "units/screens/StatusLayer.h"
#include "units/screens/StatLayer.h"
#include "units/widgets/CardUpgradeUI.h"

namespace {

class StatusScreenTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        writeFile(StatusLayer::kBackSound, "sound");
    }
    StatusLayer* openStatus(const std::function<void(PlayerState&)>& change = {}) {
        storeSave(change);
        finishTransition();
        director()->replaceScene(StatusLayer::createScene());
        frames(1);
        return running<StatusLayer>();
    }
};

// Reached by the status tab of the battle-ready screen; no page parts show; the hint depends on
// the formation.
TEST_F(StatusScreenTest, TheTabLeadsHereWithoutPages) {
    BattleReadyLayer* ready = openReady(false, false);
    ASSERT_NE(ready, nullptr);
    tap(ready->menuStatus);
    seconds(0.6f);
    finishTransition();
    StatusLayer* status = running<StatusLayer>();
    ASSERT_NE(status, nullptr);
    const eng::Node* pageParts[] = {status->buttonLeft, status->buttonRight, status->trashCan, status->curPageBG,
                                    status->curCardPage_Label};
    for (const eng::Node* node : pageParts) {
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isVisible());
    }
    EXPECT_TRUE(status->curPage_SumIcon_Arr.empty());
}

// A formation icon shows its card and fills the panel; an empty formation shows the team hint and
// claims touches without effect.
TEST_F(StatusScreenTest, AFormationIconShowsItsUnit) {
    StatusLayer* empty = openStatus([](PlayerState& s) {
        for (CardData_MEM* card : s.myCardArray_MEM) card->is_Formed = 0;
    });
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->sel_SumIcon_Arr.empty());
    tapAt(empty->sel_SumIcon_Pos + eng::Vec2(0, 60));
    EXPECT_EQ(empty->activeCardMEM, nullptr);

    StatusLayer* status = openStatus([](PlayerState& s) {
        addCards(s, 2);
        for (CardData_MEM* card : s.myCardArray_MEM) card->is_Formed = 0;
        form(s, {1, 0});
    });
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->sel_SumIcon_Arr.size(), 2u);
    EXPECT_EQ(status->unitInfo_Node->getOpacity(), 200);
    tapAt(onIcon(status->sel_SumIcon_Arr.at(1)));
    ASSERT_NE(status->activeCardMEM, nullptr);
    EXPECT_EQ(status->activeCardMEM, status->sel_SumIcon_Arr.at(1)->cardMEM.get());
    EXPECT_TRUE(status->buttonUnitInfo->isVisible());
    EXPECT_TRUE(status->sel_SumIcon_Arr.at(1)->spr_Select->isVisible());
    EXPECT_FALSE(status->sel_SumIcon_Arr.at(0)->spr_Select->isVisible());
    EXPECT_EQ(status->eleImg_Node->getChildren().size(), 1u);
    seconds(0.6f);
    EXPECT_EQ(status->unitInfo_Node->getOpacity(), 255);
}

// The upgrade widget shows with the chosen card, its price red while the gold is short; a press
// on its plus button buys nothing and takes no gold, and chooses no icon either.
TEST_F(StatusScreenTest, TheUpgradePriceShowsButAPressTakesNoGold) {
    const struct {
        int32_t gold;
        eng::Color3B price;
    } cases[] = {{100, {255, 255, 255}}, {99, {255, 0, 0}}};
    for (const auto& c : cases) {
        StatusLayer* status = openStatus([&](PlayerState& s) {
            addCards(s, 1);
            for (CardData_MEM* card : s.myCardArray_MEM) card->is_Formed = 0;
            form(s, {0, 1});
            s.rs_Gold = c.gold;
        });
        ASSERT_NE(status, nullptr);
        ASSERT_NE(status->upgradeUI, nullptr);
        EXPECT_FALSE(status->upgradeUI->isVisible());
        tapAt(onIcon(status->sel_SumIcon_Arr.at(0)));
        ASSERT_TRUE(status->upgradeUI->isVisible());
        EXPECT_EQ(status->upgradeUI->lbUpPrice->getString(), "100");
        EXPECT_EQ(status->upgradeUI->lbUpPrice->getColor(), c.price);
        const CardData_MEM* shown = status->activeCardMEM;
        tapAt(status->upgradeUI->getPosition() + status->upgradeUI->plusBtnSpr->getPosition() + eng::Vec2(76, 0));
        EXPECT_EQ(status->rs_Gold, c.gold);
        EXPECT_EQ(status->activeCardMEM, shown);
        EXPECT_EQ(stored().rs_Gold, c.gold);
    }
}

// The detail button beside the chosen card opens the unit detail over the status screen; while it
// is open the screen's back does nothing, and its own back closes only the detail.
TEST_F(StatusScreenTest, TheDetailOpensOverTheScreenAndBackClosesItAlone) {
    StatusLayer* status = openStatus([](PlayerState& s) { form(s, {0}); });
    ASSERT_NE(status, nullptr);
    tapAt(onIcon(status->sel_SumIcon_Arr.at(0)));
    press(status->buttonUnitInfo);
    ASSERT_NE(status->getChildByTag<StatLayer>(MenuLayer::kTagUnitInfo), nullptr);
    back();
    EXPECT_EQ(status->getChildByTag<StatLayer>(MenuLayer::kTagUnitInfo), nullptr);
    EXPECT_FALSE(status->isChangingScene());
    EXPECT_TRUE(status->upgradeUI->isVisible());  // the card is shown again
}

// Back saves and leads to the region map, but not while a card show runs (the idle guard).
TEST_F(StatusScreenTest, BackWaitsForAnIdleScreen) {
    StatusLayer* status = openStatus();
    ASSERT_NE(status, nullptr);
    status->isDrawingCard = true;
    back();
    EXPECT_FALSE(status->isChangingScene());
    status->isDrawingCard = false;
    back();
    EXPECT_TRUE(status->isChangingScene());
    seconds(0.6f);
    finishTransition();
    EXPECT_NE(running<StageSelectLayer>(), nullptr);
}

}  // namespace
