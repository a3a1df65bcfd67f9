#include <gtest/gtest.h>

#include "actors/UnitSprite.h"
#include "actors/item/ItemSprite.h"
#include "app/DialogWindow.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/records/CardData_MEM.h"
#include "state/records/ItemData_MEM.h"
#include "tests/units/UnitsFixture.h"
#include "units/screens/EquipLayer.h"
#include "units/screens/StatLayer.h"
#include "units/widgets/ItemInfoUI.h"
#include "units/widgets/QSlotSprite.h"

namespace {

// The unit detail reached by touches: a page icon of the battle-ready screen shows its card, the
// detail button beside it opens the stat tab, its tab row switches to the equipment tab.
class UnitDetailTest : public UnitsFixture {
protected:
    // The battle-ready screen of a save changed by `change`, with card 0 shown.
    BattleReadyLayer* readyWithCard(const std::function<void(PlayerState&)>& change = {}) {
        BattleReadyLayer* screen = openReady(false, false, change);
        if (!screen) return nullptr;
        tapAt(onIcon(pageIcon(screen, 0)));
        return screen;
    }
    static UnitInfoBaseLayer* detailOf(const MenuLayer* screen) {
        return screen->getChildByTag<UnitInfoBaseLayer>(MenuLayer::kTagUnitInfo);
    }
    StatLayer* openStat(BattleReadyLayer* screen) {
        press(screen->buttonUnitInfo);
        return dynamic_cast<StatLayer*>(detailOf(screen));
    }
    EquipLayer* openEquip(BattleReadyLayer* screen) {
        StatLayer* stat = openStat(screen);
        if (!stat) return nullptr;
        press(stat->equipTabBtn);
        return dynamic_cast<EquipLayer*>(detailOf(screen));
    }
    // Card 0 of a fresh save with set ATT values, a level and a cap, and gold.
    static std::function<void(PlayerState&)> attCard(int32_t gold, int32_t level, int32_t cap) {
        return [=](PlayerState& s) {
            CardData_MEM* card = s.myCardArray_MEM.at(0);
            card->fillFromRosterIfEmpty();
            card->att = 100;
            card->att_EQ = 20;
            card->lvAtt = level;
            card->maxLvAtt = cap;
            s.rs_Gold = gold;
        };
    }
    static ItemData_MEM* item(ItemKind kind, int32_t id, int32_t bonus) {
        ItemData_MEM* record = ItemData_MEM::create();
        record->itemKind = toInt(kind);
        record->uniqueID = id;
        record->amount = 1;
        record->bonusLv = bonus;
        return record;
    }
    static bool buttonActive(const SpineButton* button) { return button->getSkeleton()->getOpacity() == 255; }
};

// The detail button opens the stat tab over the battle-ready screen; the back key closes it once:
// the screen stays, answers again and shows its card rebuilt.
TEST_F(UnitDetailTest, TheDetailButtonOpensTheStatTabAndOneBackClosesIt) {
    BattleReadyLayer* screen = readyWithCard();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->activeCardMEM, nullptr);
    ASSERT_TRUE(screen->buttonUnitInfo->isVisible());
    StatLayer* stat = openStat(screen);
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->curCdMEM, screen->myCardArray_MEM.at(0));
    EXPECT_EQ(stat->unInfoType, UnInfoType::Stat);
    EXPECT_NE(stat->previewUnit, nullptr);
    EXPECT_TRUE(screen->isUnitInfoLOn);
    EXPECT_FALSE(screen->activeCard_1_Arr.front()->illustUnit->isMuted);

    back();
    back();
    EXPECT_EQ(detailOf(screen), nullptr);
    EXPECT_FALSE(screen->isUnitInfoLOn);
    EXPECT_FALSE(screen->isChangingScene());  // the second press reached no screen
    ASSERT_FALSE(screen->activeCard_1_Arr.empty());
    EXPECT_TRUE(screen->activeCard_1_Arr.front()->illustUnit->isMuted);  // rebuilt, silently
    // The screen's own back key works again after 0.1 s.
    seconds(0.2f);
    back();
    EXPECT_TRUE(screen->isChangingScene());
}

// Level-ups for gold, priced by the stat with its bonus (ATT 100 + 20 at tier 0: 1800 gold); a
// short purse or a stat at its cap leaves the button inactive and takes nothing.
TEST_F(UnitDetailTest, AStatLevelCostsItsPriceUnlessShortOrCapped) {
    const struct {
        const char* name;
        int32_t gold, level, cap;
        bool levelled;
        int32_t goldAfter;
    } cases[] = {
        {"exactly the price", 1800, 1, 10, true, 0},
        {"one gold short", 1799, 1, 10, false, 1799},
        {"one below the cap", 5000, 9, 10, true, 3200},
        {"at the cap", 5000, 10, 10, false, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleReadyLayer* screen = readyWithCard(attCard(c.gold, c.level, c.cap));
        ASSERT_NE(screen, nullptr);
        StatLayer* stat = openStat(screen);
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(stat->statCard->reqGoldLvUp[2], 1800);
        EXPECT_EQ(buttonActive(stat->lvUpBtn[2]), c.levelled);
        tap(stat->lvUpBtn[2]);
        const CardData_MEM* card = screen->myCardArray_MEM.at(0);
        EXPECT_EQ(card->lvAtt, c.levelled ? c.level + 1 : c.level);
        EXPECT_EQ(card->att > 100, c.levelled);
        EXPECT_EQ(screen->rs_Gold, c.goldAfter);
        EXPECT_EQ(stored().rs_Gold, c.levelled ? c.goldAfter : c.gold);
        if (c.goldAfter == 0) {
            // Every price is at least 50: nothing more can be bought.
            for (const SpineButton* button : stat->lvUpBtn) EXPECT_FALSE(buttonActive(button));
        }
    }
}

// A tap between the buttons levels nothing and is still claimed.
TEST_F(UnitDetailTest, ATapBetweenTheButtonsLevelsNothing) {
    BattleReadyLayer* screen = readyWithCard(attCard(5000, 1, 10));
    ASSERT_NE(screen, nullptr);
    StatLayer* stat = openStat(screen);
    ASSERT_NE(stat, nullptr);
    tapAt((stat->lvUpBtn[1]->getPosition() + stat->lvUpBtn[2]->getPosition()) / 2);
    EXPECT_EQ(screen->rs_Gold, 5000);
    EXPECT_EQ(detailOf(screen), stat);
}

// The tab row: equipment and back to stats rebuild the layer for the same card; the fusion tab
// answers only once fusion is open, and then leaves for the fusion screen.
TEST_F(UnitDetailTest, TheTabsSwitchAndTheFusionTabLeadsToFusion) {
    BattleReadyLayer* screen = readyWithCard();
    ASSERT_NE(screen, nullptr);
    EquipLayer* equip = openEquip(screen);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->unInfoType, UnInfoType::Equip);
    EXPECT_TRUE(screen->isUnitInfoLOn);
    press(equip->statTabBtn);
    StatLayer* stat = dynamic_cast<StatLayer*>(detailOf(screen));
    ASSERT_NE(stat, nullptr);
    press(stat->fusionTabBtn);  // locked: fusion is not open yet
    EXPECT_EQ(detailOf(screen), stat);

    BattleReadyLayer* open = readyWithCard([](PlayerState& s) { s.isOpenFusionMenu = 1; });
    ASSERT_NE(open, nullptr);
    StatLayer* second = openStat(open);
    ASSERT_NE(second, nullptr);
    tap(second->fusionTabBtn);
    EXPECT_EQ(detailOf(open), nullptr);
    EXPECT_FALSE(open->isUnitInfoLOn);
    EXPECT_TRUE(open->isChangingScene());

    // The infinite screen hides its tabs, and the detail its fusion tab.
    BattleReadyLayer* infinite = openReady(false, true, [](PlayerState& s) { s.isOpenFusionMenu = 1; });
    ASSERT_NE(infinite, nullptr);
    tapAt(onIcon(pageIcon(infinite, 0)));
    StatLayer* third = openStat(infinite);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->fusionTabBtn->isVisible());
}

// The equipment tab: nothing chosen at first; the sword slot lists the owned swords; choosing one
// previews the stats without touching the card; a drop on the slot equips, a second drop swaps,
// a drag back to the list unequips, a drag elsewhere changes nothing; each touch end saves.
TEST_F(UnitDetailTest, EquippingThroughTheSlotWithThePreview) {
    BattleReadyLayer* screen = readyWithCard([](PlayerState& s) {
        s.myItemArray_MEM.pushBack(item(ItemKind::WoodSword, 11, 0));    // ATT + 20
        s.myItemArray_MEM.pushBack(item(ItemKind::BronzeSword, 12, 4));  // ATT + 24
        s.myItemArray_MEM.pushBack(item(ItemKind::WoodShield, 13, 0));
    });
    ASSERT_NE(screen, nullptr);
    EquipLayer* equip = openEquip(screen);
    ASSERT_NE(equip, nullptr);
    CardData_MEM* card = screen->myCardArray_MEM.at(0);
    const int32_t att = card->att;
    for (const QSlotSprite* slot : equip->qSlotArr) EXPECT_FALSE(slot->highlight_Spr->isVisible());
    EXPECT_TRUE(equip->tgItemArr.empty());
    EXPECT_EQ(equip->lbCurPage->getString(), "1");
    EXPECT_EQ(equip->lbMaxPage->getString(), "1");
    EXPECT_FALSE(equip->btnNextPage->isVisible());
    EXPECT_EQ(equip->infoSlotItem->itemName_Dial->getText(), "Choose one");
    EXPECT_FALSE(equip->lbStatExp[2]->isVisible());

    QSlotSprite* sword = equip->slotOf(ItemType::Sword);
    ASSERT_NE(sword, nullptr);
    tapAt(sword->getPosition());
    EXPECT_TRUE(sword->highlight_Spr->isVisible());
    EXPECT_FALSE(equip->slotOf(ItemType::Shield)->highlight_Spr->isVisible());
    ASSERT_EQ(equip->tgItemArr.size(), 2u);

    // Choosing the bronze sword previews ATT + 24, in green, and changes nothing.
    tapAt(equip->tgItemArr.at(1)->getPosition());
    EXPECT_EQ(equip->chosenItemMEM, screen->myItemArray_MEM.at(1));
    ASSERT_TRUE(equip->lbStatExp[2]->isVisible());
    EXPECT_EQ(equip->statExp[2], equip->statCur[2] + 24);
    EXPECT_EQ(equip->lbStatExp[2]->getColor(), eng::Color3B(0, 255, 0));
    EXPECT_EQ(equip->lbStatCur[2]->getColor(), eng::Color3B(255, 255, 0));
    EXPECT_EQ(equip->statExp[0], equip->statCur[0]);
    EXPECT_EQ(card->att_EQ, 0);
    EXPECT_TRUE(card->unitEqArr_MEM.empty());

    // The wood sword dropped on the slot goes on.
    drag(equip->tgItemArr.at(0)->getPosition(), sword->getPosition());
    ASSERT_EQ(card->unitEqArr_MEM.size(), 1u);
    EXPECT_EQ(card->unitEqArr_MEM.at(0)->uniqueID, 11);
    EXPECT_EQ(card->att_EQ, 20);
    EXPECT_EQ(card->att, att);
    EXPECT_EQ(screen->myItemArray_MEM.size(), 2u);
    ASSERT_NE(sword->conItem, nullptr);
    EXPECT_EQ(stored().myCardArray_MEM.at(0)->att_EQ, 20);

    // The bronze sword on the occupied slot swaps: the wood one returns to the list.
    ASSERT_EQ(equip->tgItemArr.size(), 1u);
    drag(equip->tgItemArr.at(0)->getPosition(), sword->getPosition());
    ASSERT_EQ(card->unitEqArr_MEM.size(), 1u);
    EXPECT_EQ(card->unitEqArr_MEM.at(0)->uniqueID, 12);
    EXPECT_EQ(card->att_EQ, 24);
    ASSERT_EQ(equip->tgItemArr.size(), 1u);
    EXPECT_EQ(equip->tgItemArr.at(0)->srcItemMEM->uniqueID, 11);

    // Dragged elsewhere nothing changes; dragged onto the list it comes off.
    drag(sword->getPosition(), equip->infoPanel->getPosition());
    EXPECT_EQ(card->att_EQ, 24);
    drag(sword->getPosition(), equip->itemListBox->getPosition());
    EXPECT_TRUE(card->unitEqArr_MEM.empty());
    EXPECT_EQ(card->att_EQ, 0);
    EXPECT_EQ(screen->myItemArray_MEM.size(), 3u);
    EXPECT_EQ(sword->conItem, nullptr);
    EXPECT_EQ(stored().myItemArray_MEM.size(), 3u);
}

// A card already wearing eight pieces takes no ninth: the sword stays in the list.
TEST_F(UnitDetailTest, ANinthPieceIsRefused) {
    BattleReadyLayer* screen = readyWithCard([](PlayerState& s) {
        CardData_MEM* card = s.myCardArray_MEM.at(0);
        for (int i = 0; i < 8; ++i) card->unitEqArr_MEM.pushBack(item(ItemKind::WoodShield, 100 + i, 0));
        s.myItemArray_MEM.pushBack(item(ItemKind::WoodSword, 11, 0));
    });
    ASSERT_NE(screen, nullptr);
    EquipLayer* equip = openEquip(screen);
    ASSERT_NE(equip, nullptr);
    QSlotSprite* sword = equip->slotOf(ItemType::Sword);
    tapAt(sword->getPosition());
    ASSERT_EQ(equip->tgItemArr.size(), 1u);
    drag(equip->tgItemArr.at(0)->getPosition(), sword->getPosition());
    const CardData_MEM* card = screen->myCardArray_MEM.at(0);
    EXPECT_EQ(card->unitEqArr_MEM.size(), 8u);
    EXPECT_EQ(screen->myItemArray_MEM.size(), 1u);
    EXPECT_EQ(sword->conItem, nullptr);
}

// Five swords give two pages (the second empty); the page buttons wrap.
TEST_F(UnitDetailTest, FiveItemsMakeTwoPagesThatWrap) {
    BattleReadyLayer* screen = readyWithCard([](PlayerState& s) {
        for (int i = 0; i < 5; ++i) s.myItemArray_MEM.pushBack(item(ItemKind::WoodSword, 20 + i, 0));
    });
    ASSERT_NE(screen, nullptr);
    EquipLayer* equip = openEquip(screen);
    ASSERT_NE(equip, nullptr);
    tapAt(equip->slotOf(ItemType::Sword)->getPosition());
    EXPECT_EQ(equip->maxPage, 2);
    EXPECT_TRUE(equip->btnPrevPage->isVisible());
    press(equip->btnPrevPage);
    EXPECT_EQ(equip->curPage, 2);
    press(equip->btnNextPage);
    EXPECT_EQ(equip->curPage, 1);
}

// Closing the detail after an equip shows the owner's card with the new bonus.
TEST_F(UnitDetailTest, TheOwnersCardShowsTheNewBonusAfterClosing) {
    BattleReadyLayer* screen = readyWithCard([](PlayerState& s) { s.myItemArray_MEM.pushBack(item(ItemKind::WoodSword, 11, 0)); });
    ASSERT_NE(screen, nullptr);
    EquipLayer* equip = openEquip(screen);
    ASSERT_NE(equip, nullptr);
    QSlotSprite* sword = equip->slotOf(ItemType::Sword);
    tapAt(sword->getPosition());
    drag(equip->tgItemArr.at(0)->getPosition(), sword->getPosition());
    const CardData_MEM* card = screen->myCardArray_MEM.at(0);
    back();
    ASSERT_FALSE(screen->activeCard_1_Arr.empty());
    EXPECT_EQ(screen->activeCard_1_Arr.front()->paramTarget[4], card->att + card->att_EQ);
    EXPECT_EQ(card->att_EQ, 20);
}

// The item info box's lines, and the slot's content and touch box.
TEST_F(UnitDetailTest, TheInfoBoxAndTheSlotWidgets) {
    const struct {
        ItemEffType effect;
        int32_t amount;
        const char* line;
    } lines[] = {
        {EffAttack, 7, "Attack  +  7"}, {EffBP, 8, "BP  +  8"}, {EffHeart, 20, "   +  20"},
        {EffMaxHp, 5, "Max HP  +  5"},  {EffLuck, 1, "Luck  +  1"},
    };
    for (const auto& l : lines) EXPECT_EQ(ItemInfoUI::effectLine(l.effect, l.amount), l.line);

    ItemInfoUI* box = ItemInfoUI::create();
    ASSERT_NE(box, nullptr);
    ItemData_MEM* record = item(ItemKind::BronzeSword, 5, 2);
    ItemSprite* sword = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Slotted, record);
    box->refreshData(sword);
    EXPECT_EQ(box->itemName_Dial->getText(), "Bronze Sword");
    EXPECT_EQ(box->itemEff_Dial->getText(), "Attack  +  22");
    box->refreshData(nullptr);
    EXPECT_EQ(box->itemName_Dial->getText(), " ");
    EXPECT_EQ(box->itemEff_Dial->getText(), " ");

    QSlotSprite* slot = QSlotSprite::create(true, QSlotType::Equip, ItemType::Sword);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->silhouette_Spr, nullptr);
    EXPECT_EQ(QSlotSprite::create(false, QSlotType::Equip, ItemType::Sword)->silhouette_Spr, nullptr);
    EXPECT_EQ(QSlotSprite::create(true, QSlotType::Equip, ItemType::Consumable)->silhouette_Spr, nullptr);
    slot->setContent(nullptr);
    EXPECT_EQ(slot->conItem, nullptr);
    ItemSprite* other = ItemSprite::create(false, nullptr, OwnType::Mine, InitType::Clipped, record);
    slot->setContent(sword);
    slot->setContent(other);
    EXPECT_EQ(slot->conItem, other);
    EXPECT_EQ(sword->getParent(), nullptr);
    EXPECT_EQ(other->getLocalZOrder(), 3);
    slot->setPosition(eng::Vec2(500, 500));
    EXPECT_TRUE(slot->isTouchInside(eng::Vec2(560, 440)));  // the edge of the 120 box
    EXPECT_FALSE(slot->isTouchInside(eng::Vec2(561, 500)));
    slot->setContent(nullptr);
    EXPECT_EQ(slot->conItem, nullptr);
}

}  // namespace
