#include <gtest/gtest.h>

#include "battle/lane/LaneRules.h"
#include "campaign/StageSprite.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/input/Touch.h"
#include "tests/battle/lane/LaneCoreFixture.h"

namespace {

// The formation of these tests: a walking Fox (cost 10) in slot 0, a fixed Farmer (cost 5) in
// slot 1, a walking Soldier (cost 10) in slot 2.
class LaneSummonTest : public LaneCoreFixture {
protected:
    void SetUp() override {
        LaneCoreFixture::SetUp();
        battle = startedLane({{UnitKind::Fox, UnitKind::Farmer, UnitKind::Soldier}});
        ASSERT_NE(battle, nullptr);
        ASSERT_TRUE(battle->isBattleStarted);
        ASSERT_EQ(battle->mySummonIconArray.size(), 3u);
        fox = battle->mySummonIconArray.at(0);
        farmer = battle->mySummonIconArray.at(1);
        soldier = battle->mySummonIconArray.at(2);
        battle->rs_BP = 100;
        frames(3);  // the icons see the BP
    }
    // Whether the battle claims a touch that begins at the point, asked as the dispatcher does.
    bool claims(eng::Vec2 at) {
        eng::Touch touch(7, at);
        const bool claimed = battle->onTouchBegan(&touch, nullptr);
        battle->onTouchEnded(&touch, nullptr);
        return claimed;
    }
    UnitSprite* ownUnitOn(int32_t pX, int32_t pY) const {
        for (UnitSprite* unit : battle->myUnitArray) {
            const auto* tile = static_cast<const TileSprite*>(unit->curTile);
            if (tile && tile->pX == pX && tile->pY == pY) return unit;
        }
        return nullptr;
    }
    bool isIdle() const {
        return !battle->isPlantMode && !battle->curSummonIcon && battle->plantingUnitArray.empty() &&
               !battle->isPlantingCursorOn && !anyHighlight() && !anySelected();
    }
    bool anyHighlight() const {
        for (TileSprite* tile : battle->tileArray) {
            if (tile->isHighlightOn()) return true;
        }
        return false;
    }
    bool anySelected() const {
        for (SummonIconSprite* icon : battle->mySummonIconArray) {
            if (icon->spr_Select->isVisible()) return true;
        }
        return false;
    }

    BattleLayer* battle = nullptr;
    SummonIconSprite* fox = nullptr;
    SummonIconSprite* farmer = nullptr;
    SummonIconSprite* soldier = nullptr;
};

// Icons stand in slot order at x = 120 s, y = h/2 + (380 - 152 x slot) s, whatever the order of
// the cards in the collection.
TEST_F(LaneCoreFixture, IconColumnFollowsTheFormationSlots) {
    PlayerState state;
    state.resetToFresh(false);
    const UnitKind kinds[] = {UnitKind::Fox,    UnitKind::Farmer,  UnitKind::Soldier, UnitKind::Skeleton,
                              UnitKind::Zombie, UnitKind::ElfArcher, UnitKind::Moai};
    const int32_t slots[] = {3, 0, 6, 1, 5, 2, 4};
    for (int i = 0; i < 7; ++i) {
        state.addToMyCardArray_SumIconDataByKind(static_cast<int32_t>(kinds[i]));
        state.myCardArray_MEM.back()->is_Formed = 1;
        state.myCardArray_MEM.back()->idxFormed = slots[i];
    }
    SaveStore::saveGameData(state);
    BattleLayer* b = openLane();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->mySummonIconArray.size(), 7u);
    for (SummonIconSprite* icon : b->mySummonIconArray) {
        const int32_t slot = icon->cardMEM->idxFormed;
        EXPECT_EQ(icon->getPosition(), eng::Vec2(120, 540 + 380 - 152 * slot)) << slot;
        EXPECT_EQ(icon->getParent(), b);
        EXPECT_EQ(icon->getLocalZOrder(), BattleLayer::kZSummonIcon);
    }
    // Each formed card's display unit waits in the preload list, never shown.
    int displayUnits = 0;
    for (eng::Node* node : b->preloadArray) {
        auto* unit = dynamic_cast<UnitSprite*>(node);
        if (!unit || !unit->curCdMEM) continue;
        ++displayUnits;
        EXPECT_EQ(unit->getParent(), nullptr);
    }
    EXPECT_EQ(displayUnits, 7);
}

// A walking unit enters at column 0 of the row under the finger, a fixed unit on the very tile;
// the preview shows where while the finger moves, and the placement pays, cools the icon down
// and ends the selection.
TEST_F(LaneSummonTest, DragPlacesWalkersAtTheRowStartAndFixedUnitsOnTheTile) {
    struct Case {
        const char* name;
        std::size_t slot;
        int32_t cost;
        int32_t placedColumn;
    };
    const Case cases[] = {{"walking fox", 0, 10, 0}, {"fixed farmer", 1, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SummonIconSprite* icon = battle->mySummonIconArray.at(c.slot);
        const int32_t bp = battle->rs_BP;
        backend.touchDown(onIcon(icon));
        frames(1);
        EXPECT_EQ(battle->curSummonIcon, icon);
        EXPECT_TRUE(icon->spr_Select->isVisible());
        EXPECT_EQ(battle->isPlantingCursorOn, !icon->isFixed);
        ASSERT_EQ(battle->plantingUnitArray.size(), 1u);
        // Held here: the placement takes the preview off the screen and out of its list.
        const eng::RefPtr<UnitSprite> preview = battle->plantingUnitArray.at(0);
        EXPECT_FALSE(preview->isVisible());

        backend.touchMove(tileAt(battle, 5, 3));
        frames(1);
        EXPECT_TRUE(preview->isVisible());
        EXPECT_EQ(preview->getPosition(), tileAt(battle, c.placedColumn, 3));
        EXPECT_TRUE(battle->returnTileWith_pXpY(c.placedColumn, 3)->isHighlightOn());

        backend.touchUp(tileAt(battle, 5, 3));
        frames(1);
        UnitSprite* placed = ownUnitOn(c.placedColumn, 3);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->curCdMEM.get(), icon->cardMEM.get());
        EXPECT_TRUE(placed->isNoRecycle);
        EXPECT_EQ(battle->rs_BP, bp - c.cost);
        EXPECT_FALSE(icon->isReady);
        EXPECT_EQ(preview->getParent(), nullptr);
        EXPECT_TRUE(isIdle());
    }
}

// Stage 0-0 starts with 5 BP, exactly the farmer's cost: the first summon needs no apple, and
// leaves 0 BP, under which every cost turns red.
TEST_F(LaneSummonTest, TheFirstStagesStartBPSummonsTheFarmer) {
    ASSERT_EQ(battle->curRegion * 10 + battle->curStageNo, 0);
    battle->rs_BP = battle->curStageSpr->startBP;
    ASSERT_EQ(battle->rs_BP, farmer->cost_BP);
    frames(3);
    EXPECT_EQ(farmer->lb_Cost->getColor(), eng::Color3B::WHITE);
    drag(onIcon(farmer), tileAt(battle, 5, 3), tileAt(battle, 5, 3));
    EXPECT_NE(ownUnitOn(5, 3), nullptr);
    EXPECT_EQ(battle->rs_BP, 0);
    frames(3);
    for (SummonIconSprite* icon : battle->mySummonIconArray) EXPECT_EQ(icon->lb_Cost->getColor(), eng::Color3B::RED);
}

// Lifted outside the grid, the icon stays selected with its preview hidden; a later touch on
// the field places the unit.
TEST_F(LaneSummonTest, LiftedOutsideTheGridKeepsTheSelection) {
    drag(onIcon(soldier), {300, 300}, {300, 300});
    EXPECT_TRUE(battle->isPlantMode);
    EXPECT_EQ(battle->curSummonIcon, soldier);
    EXPECT_TRUE(soldier->spr_Select->isVisible());
    ASSERT_EQ(battle->plantingUnitArray.size(), 1u);
    EXPECT_FALSE(battle->plantingUnitArray.at(0)->isVisible());
    EXPECT_TRUE(battle->myUnitArray.empty());

    tapAt(tileAt(battle, 6, 2));
    EXPECT_NE(ownUnitOn(0, 2), nullptr);
    EXPECT_EQ(battle->rs_BP, 90);
    EXPECT_TRUE(isIdle());
}

// A fixed unit released on a tile without its highlight (a fence, or a tile a fixed unit holds)
// cancels the selection and costs nothing.
TEST_F(LaneSummonTest, FixedUnitOnAHeldTileCancelsWithoutPaying) {
    battle->returnTileWith_pXpY(5, 3)->isFilled = true;
    drag(onIcon(farmer), tileAt(battle, 5, 3), tileAt(battle, 5, 3));
    EXPECT_TRUE(battle->myUnitArray.empty());
    EXPECT_EQ(battle->rs_BP, 100);
    EXPECT_TRUE(farmer->isReady);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(logLines("심을 타일이 NULL 이라 유닛 심기에 실패"), 1u);
}

// An icon that cools down or whose cost is above the BP selects nothing, but the touch is
// claimed; a second tap on the selected icon drops the selection and is not claimed; a tap on
// another icon moves the selection.
TEST_F(LaneSummonTest, WhatATapOnAnIconSelects) {
    struct Case {
        const char* name;
        int32_t bp;
        bool coolingDown;
    };
    for (const Case& c : {Case{"cost above the BP", 9, false}, Case{"cooling down", 100, true}}) {
        SCOPED_TRACE(c.name);
        battle->rs_BP = c.bp;
        fox->refreshCon_Per_CurBP();
        if (c.coolingDown) {
            ASSERT_TRUE(fox->summonCharacterIn(0, 0));
        }
        frames(3);
        EXPECT_TRUE(claims(onIcon(fox)));
        EXPECT_TRUE(isIdle());
        tapAt(onIcon(fox));
        EXPECT_TRUE(isIdle());
    }
    battle->rs_BP = 100;
    frames(3);
    tapAt(onIcon(soldier));
    EXPECT_EQ(battle->curSummonIcon, soldier);
    tapAt(onIcon(farmer));
    EXPECT_EQ(battle->curSummonIcon, farmer);
    EXPECT_FALSE(soldier->spr_Select->isVisible());
    EXPECT_TRUE(farmer->spr_Select->isVisible());
    EXPECT_FALSE(claims(onIcon(farmer)));
    EXPECT_TRUE(isIdle());
}

// A unit that cannot be built, or a cell without a tile, makes the summon fail: nothing is paid,
// the icon stays ready and the selection ends.
TEST_F(LaneSummonTest, FailedUnitIsNotPaid) {
    battle->buildUnit = [](bool, CardData_MEM*, int32_t, LangType, BtType, BattleField*, int32_t, UnitKind, int32_t,
                           int32_t, bool, bool, bool) -> UnitSprite* { return nullptr; };
    drag(onIcon(soldier), tileAt(battle, 4, 1), tileAt(battle, 4, 1));
    EXPECT_EQ(logLines("심기는 가능한 타일이었으나 유닛 심기에 실패"), 1u);
    EXPECT_EQ(battle->rs_BP, 100);
    EXPECT_TRUE(soldier->isReady);
    EXPECT_TRUE(battle->myUnitArray.empty());
    EXPECT_TRUE(isIdle());

    battle->buildUnit = &UnitSprite::create;
    EXPECT_FALSE(soldier->summonCharacterIn(9, 2));
    EXPECT_EQ(battle->rs_BP, 100);
    EXPECT_TRUE(soldier->isReady);
    EXPECT_TRUE(battle->myUnitArray.empty());
}

// A landed item of the player is picked up by a tap that the battle does not claim; a rival's
// item never is; an item still falling waits.
TEST_F(LaneSummonTest, DroppedItemsByTouch) {
    struct Case {
        const char* name;
        OwnType owner;
        bool falling;
        bool picked;
    };
    for (const Case& c : {Case{"mine", OwnType::Mine, false, true}, Case{"the rival's", OwnType::Enemy, false, false},
                          Case{"still falling", OwnType::Mine, true, false}}) {
        SCOPED_TRACE(c.name);
        ItemSprite* gold = ItemSprite::create(true, battle, c.owner, InitType::Plain, false, 0, ItemKind::Gold, 1, 0, 40);
        ASSERT_NE(gold, nullptr);
        gold->isDropping = c.falling;
        gold->setPosition(700, 200);
        battle->dropItemArray.pushBack(gold);
        battle->addChild(gold, 1600);
        const int32_t before = battle->rs_Gold;
        const bool claimed = claims({700, 260});
        if (c.picked) {
            EXPECT_FALSE(claimed);
        }
        EXPECT_EQ(battle->dropItemArray.contains(gold), !c.picked);
        EXPECT_EQ(battle->rs_Gold, before + (c.picked ? 40 : 0));
        battle->dropItemArray.eraseObject(gold);
        battle->removeChild(gold, true);
    }
}

// The picket removes the first of the player's fixed units on the tile under the finger,
// skipping a unit a stage's protect mission guards; walking units and enemies stay.
TEST_F(LaneSummonTest, PicketRemovesTheFirstUnguardedFixedUnit) {
    UnitSprite* guarded = placeUnit(battle, UnitKind::Farmer, true, 3, 2);
    UnitSprite* walker = placeUnit(battle, UnitKind::Soldier, true, 3, 2);
    UnitSprite* unguarded = placeUnit(battle, UnitKind::Farmer, true, 3, 2);
    UnitSprite* enemy = placeUnit(battle, UnitKind::Farmer, false, 3, 2);
    battle->missionUnitArray.pushBack(guarded);
    seconds(2.0f);  // they have appeared
    eng::Sprite* picket = eng::Sprite::create();
    picket->setPosition(1700, 150);
    battle->addChild(picket);
    battle->picketMenuSpr = picket;

    backend.touchDown({1700, 150});
    frames(1);
    battle->isPicketActive = true;  // the picket tool follows the finger from here
    backend.touchMove(tileAt(battle, 3, 2));
    frames(1);
    backend.touchUp(tileAt(battle, 3, 2));
    seconds(2.0f);
    EXPECT_EQ(unguarded->curHP, 0);
    EXPECT_GT(guarded->curHP, 0);
    EXPECT_GT(walker->curHP, 0);
    EXPECT_GT(enemy->curHP, 0);
    EXPECT_EQ(logLines("해당 유닛을 제거한다. 종류: 0, pX: 3, pY: 2"), 1u);
}

// A unit's summoning skill puts its unit on the field like a placement, never recycled.
TEST_F(LaneSummonTest, SkillSummonsStandOnTheField) {
    battle->addSkillUnit(false, UnitKind::Soldier, 7, 1, 2);
    ASSERT_EQ(battle->enemyUnitArray.size(), 1u);
    UnitSprite* summoned = battle->enemyUnitArray.at(0);
    EXPECT_EQ(summoned->getParent(), battle);
    EXPECT_TRUE(summoned->isNoRecycle);
    EXPECT_EQ(static_cast<const TileSprite*>(summoned->curTile)->pX, 7);
}

// The five cursors jump at the start of each row while a walking unit is being placed.
TEST_F(LaneSummonTest, PlantingCursorsShowTheRowStarts) {
    ASSERT_EQ(battle->plantingCursorArray.size(), 5u);
    tapAt(onIcon(fox));
    for (int32_t row = 0; row < 5; ++row) {
        eng::Sprite* cursor = battle->plantingCursorArray.at(static_cast<std::size_t>(row));
        EXPECT_TRUE(cursor->isVisible());
        EXPECT_EQ(cursor->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(cursor->getPositionX(), tileAt(battle, 0, row).x);
    }
    tapAt(onIcon(farmer));
    for (eng::Sprite* cursor : battle->plantingCursorArray) EXPECT_FALSE(cursor->isVisible());
}

// In versus, a picked-up item and a unit removed by the picket are reported to the peer.
TEST_F(LaneCoreFixture, VersusTouchesReportToThePeer) {
    BattleLayer* b = startedLane({{UnitKind::Fox}}, {true, false, false});
    ASSERT_NE(b, nullptr);
    ItemSprite* gold = ItemSprite::create(true, b, OwnType::Mine, InitType::Plain, false, 0, ItemKind::Gold, 1, 0, 40);
    ASSERT_NE(gold, nullptr);
    gold->setPosition(700, 200);
    b->dropItemArray.pushBack(gold);
    b->addChild(gold, 1600);
    tapAt({700, 260});
    ASSERT_EQ(link.count(NetMsgType::K_NETMSG_ITEMPICK), 1u);
    EXPECT_FALSE(b->dropItemArray.contains(gold));

    UnitSprite* farmer = placeUnit(b, UnitKind::Farmer, true, 2, 1);
    b->missionUnitArray.pushBack(farmer);  // the base walls' list guards nothing in versus
    seconds(2.0f);
    backend.touchDown(tileAt(b, 2, 1));
    frames(1);
    b->isPicketActive = true;
    backend.touchUp(tileAt(b, 2, 1));
    seconds(2.0f);
    ASSERT_EQ(link.count(NetMsgType::K_NETMSG_UNITREMOVE), 1u);
    EXPECT_EQ(farmer->curHP, 0);
}

// The touch boxes have whole-point half sizes and take their edges in.
TEST(LaneRulesTest, TouchBoxes) {
    struct Case {
        const char* name;
        bool (*inside)(eng::Vec2, eng::Vec2, float);
        float scale;
        float left, right, below, above;  // the box's extent around the node's position
    };
    const Case cases[] = {
        {"summon icon", &lane_rules::isInsideSummonIcon, 1.0f, 116, 116, 0, 152},
        {"summon icon, half scale", &lane_rules::isInsideSummonIcon, 0.5f, 58, 58, 0, 76},
        {"dropped item", &lane_rules::isInsideDropItem, 1.0f, 100, 100, 30, 171},
        {"dropped item, half scale", &lane_rules::isInsideDropItem, 0.5f, 50, 50, 15, 85},
        {"picket button", &lane_rules::isInsidePicketMenu, 1.0f, 76, 76, 84, 84},
        {"picket button, half scale", &lane_rules::isInsidePicketMenu, 0.5f, 38, 38, 42, 42},
    };
    const eng::Vec2 at(500, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.inside(at, at + eng::Vec2(-c.left, -c.below), c.scale));
        EXPECT_TRUE(c.inside(at, at + eng::Vec2(c.right, c.above), c.scale));
        EXPECT_FALSE(c.inside(at, at + eng::Vec2(-c.left - 1, 0), c.scale));
        EXPECT_FALSE(c.inside(at, at + eng::Vec2(c.right + 1, 0), c.scale));
        EXPECT_FALSE(c.inside(at, at + eng::Vec2(0, -c.below - 1), c.scale));
        EXPECT_FALSE(c.inside(at, at + eng::Vec2(0, c.above + 1), c.scale));
    }
}

}  // namespace
