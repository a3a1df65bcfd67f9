#include <gtest/gtest.h>

#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "battle/duel/DuelRules.h"
#include "battle/duel/DuelUnStUI.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LogCapture.h"
#include "engine/MenuItem.h"
#include "engine/skeleton/SkeletonNode.h"
#include "state/screens/MainMenu.h"
#include "tests/battle/duel/DuelFixture.h"

namespace {

class DuelLayerTest : public DuelFixture {
protected:
    static bool active(const SpineButton* button) { return button->getSkeleton()->getOpacity() == 255; }
    // The running scene is the main menu (after the 1 s fade).
    bool atMainMenu() {
        seconds(1.5f);
        bool menu = false;
        for (eng::Node* child : director()->getRunningScene()->getChildren()) menu |= dynamic_cast<MainMenu*>(child) != nullptr;
        return menu;
    }
    // Takes the unit out as a death does: its tile freed, marked dead, gone next frame.
    static void fell(UnitSprite* unit) {
        unit->curHP = 0;
        unit->exitFromField(true);
    }
};

// The set-up: the duel mode, no speed control, the player's Old Barbarian commanded on (1, 2)
// against a level-1 Soldier on (7, 2), the status of the commanded unit and the three buttons.
TEST_F(DuelLayerTest, TheDuelOpensWithOneUnitASide) {
    DuelLayer* duel = openDuel();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->curBtType, 2);
    EXPECT_FALSE(duel->spnBtSpd->isVisible());
    EXPECT_FALSE(duel->lbBtSpd->isVisible());
    ASSERT_EQ(duel->myUnitArray.size(), 1u);
    ASSERT_EQ(duel->enemyUnitArray.size(), 1u);
    UnitSprite* mine = duel->myUnitArray.at(0);
    UnitSprite* foe = duel->enemyUnitArray.at(0);
    EXPECT_EQ(mine->unitKind, static_cast<int32_t>(UnitKind::OldBarbarian));
    EXPECT_EQ(foe->unitKind, static_cast<int32_t>(UnitKind::Soldier));
    EXPECT_EQ(mine->curTile, duel->returnTileWith_pXpY(1, 2));
    EXPECT_EQ(foe->curTile, duel->returnTileWith_pXpY(7, 2));
    EXPECT_EQ(duel->myControlUnit, mine);
    EXPECT_EQ(mine->duelLayer, static_cast<FieldDuel*>(duel));
    EXPECT_EQ(duel->duelUnStUI->dialMulAtt->getText(), "x1.0");
    EXPECT_EQ(duel->duelUnStUI->dialMP->getText(), std::to_string(mine->curMP));
    EXPECT_EQ(duel->duelUnStUI->getPosition(), eng::Vec2(384, 108));
    const duel_screen_rules::CommandPlaces at = duel_screen_rules::commandPlaces(1920, 1);
    EXPECT_EQ(duel->spnBtAttack->getPosition(), eng::Vec2(1760, 190));
    EXPECT_EQ(at.skill, eng::Vec2(1802, 428));
    EXPECT_EQ(duel->spnBtSkill->getPosition(), at.skill);
    EXPECT_EQ(duel->spnBtAvoid->getPosition(), eng::Vec2(1508, 148));
    EXPECT_EQ(duel->spnBtAttack->getKind(), 26);
    EXPECT_EQ(duel->spnBtAvoid->getKind(), 27);
    EXPECT_EQ(duel->spnBtSkill->getKind(), 28);
}

// A damage number of the duel jumps 0.4 s and fades 1.6 s, four times the lane battle's.
TEST_F(DuelLayerTest, DamageNumbersLastLongerInTheDuel) {
    DuelLayer* duel = startedDuel();
    auto shown = [duel] {
        for (eng::Node* child : duel->getChildren()) {
            if (auto* label = dynamic_cast<eng::LabelAtlas*>(child); label && label->getString() == "345") return true;
        }
        return false;
    };
    duel->createDamageWithNum(345, eng::Vec2(900, 500), 40, false);
    EXPECT_TRUE(shown());
    seconds(1.9f);
    EXPECT_TRUE(shown());
    seconds(0.2f);
    EXPECT_FALSE(shown());
}

// A side holds three live units at most: a fourth is refused with its log line; a fallen enemy
// that was neither charmed nor summoned brings a random collectable one in; a summoned unit
// fades in half and takes a summoning tile.
TEST_F(DuelLayerTest, ThreeUnitsASideAndAFallenEnemyIsReplaced) {
    DuelLayer* duel = startedDuel();
    eng::LogCapture log;
    duel->addUnit(false, UnitKind::Farmer, 1, true);
    duel->addUnit(false, UnitKind::Farmer, 1, true);
    ASSERT_EQ(duel->enemyUnitArray.size(), 3u);
    EXPECT_EQ(duel->enemyUnitArray.at(1)->curTile, duel->returnTileWith_pXpY(8, 3));
    duel->addUnit(false, UnitKind::Farmer, 1, true);
    EXPECT_EQ(duel->enemyUnitArray.size(), 3u);
    EXPECT_TRUE(log.contains("DuelLayer::addUnit - 대상 진영에 마릿수가 이미 최대치라 무시하고 리턴"));

    UnitSprite* soldier = duel->enemyUnitArray.at(0);
    fell(soldier);
    ASSERT_EQ(duel->enemyUnitArray.size(), 4u) << "the replacement joins before the fallen one leaves";
    UnitSprite* replacement = duel->enemyUnitArray.at(3);
    EXPECT_GE(replacement->unitKind, 0);
    EXPECT_LE(replacement->unitKind, 67);
    EXPECT_EQ(replacement->unitLevel, 1);
    frames(1);
    EXPECT_EQ(duel->enemyUnitArray.size(), 3u);
    EXPECT_FALSE(duel->enemyUnitArray.contains(soldier));

    UnitSprite* summoned = duel->enemyUnitArray.at(0);
    fell(summoned);
    frames(1);
    EXPECT_EQ(duel->enemyUnitArray.size(), 2u) << "a summoned enemy is not replaced";
}

// Every second the first queued unit gets its turn: a back step away from the enemy, then its
// attack; while that turn runs no other starts; the commanded unit and a unit without HP leave
// the queue without a turn.
TEST_F(DuelLayerTest, AITurnsComeOneAtATime) {
    DuelLayer* duel = startedDuel();
    UnitSprite* mine = duel->myUnitArray.at(0);
    UnitSprite* foe = duel->enemyUnitArray.at(0);
    duel->unschedule(&DuelLayer::runTurnUnit);
    for (int i = 0; i < 600 && !duel->isInTurnQueue(foe); ++i) frames(1);
    ASSERT_TRUE(duel->isInTurnQueue(foe)) << "an idle enemy queues once its countdown has run out";
    EXPECT_FALSE(duel->isInTurnQueue(mine)) << "the commanded unit never asks";

    duel->turnUnitArray.clear();
    duel->joinTurnQueue(mine);
    duel->joinTurnQueue(foe);
    duel->runTurnUnit(1);
    EXPECT_EQ(duel->turnUnitArray.size(), 1u);
    EXPECT_EQ(duel->aiControlUnit, nullptr);

    foe->skType = UnitSkType::None;
    const eng::Vec2 dst = foe->pos_Dst;
    duel->runTurnUnit(1);
    EXPECT_EQ(duel->aiControlUnit, foe);
    EXPECT_EQ(foe->curActState, UnitActState::DuelTurn);
    EXPECT_GE(foe->pos_Dst.x - dst.x, 12.0f);
    EXPECT_LE(foe->pos_Dst.x - dst.x, 16.0f);
    duel->addUnit(false, UnitKind::Farmer, 1, true);
    duel->joinTurnQueue(duel->enemyUnitArray.at(1));
    eng::LogCapture log;
    duel->runTurnUnit(1);
    EXPECT_TRUE(log.contains("DuelLayer::runTurnUnit - aiControlUnit 유닛이 존재하여 그냥 리턴"));
    seconds(0.25f);
    EXPECT_EQ(foe->curActState, UnitActState::Attack);
    EXPECT_EQ(foe->targetEnemy, mine);
    EXPECT_FALSE(duel->isInTurnQueue(foe));
    seconds(2.5f);
    EXPECT_EQ(duel->aiControlUnit, nullptr) << "the attack's end hands the turn back";

    UnitSprite* spent = duel->enemyUnitArray.at(1);
    duel->turnUnitArray.clear();
    spent->curHP = 0;
    duel->joinTurnQueue(spent);
    duel->runTurnUnit(1);
    EXPECT_TRUE(duel->turnUnitArray.empty());
    EXPECT_EQ(duel->aiControlUnit, nullptr);
}

// A unit that dies in its AI turn, or the commanded unit when it dies, leaves no link behind:
// the next turn can start and the buttons go inactive for good.
TEST_F(DuelLayerTest, AFallenUnitLeavesNoLinkBehind) {
    DuelLayer* duel = startedDuel();
    UnitSprite* mine = duel->myUnitArray.at(0);
    duel->addUnit(true, UnitKind::Farmer, 1, true);
    UnitSprite* foe = duel->enemyUnitArray.at(0);
    duel->aiControlUnit = foe;
    fell(foe);
    frames(2);
    EXPECT_EQ(duel->aiControlUnit, nullptr);
    EXPECT_FALSE(duel->turnUnitArray.contains(foe));

    fell(mine);
    frames(2);
    EXPECT_EQ(duel->myControlUnit, nullptr);
    EXPECT_FALSE(duel->isCommandBtnActive);
    EXPECT_FALSE(active(duel->spnBtAttack));
    duel->addUnit(true, UnitKind::Farmer, 1, true);
    EXPECT_EQ(duel->myControlUnit, nullptr) << "a later unit never takes command";
}

// The buttons are active exactly while the commanded unit is ready; a tap commands it, starts
// the button's cooldown, and does nothing while the unit is busy or no enemy is alive.
TEST_F(DuelLayerTest, TheButtonsCommandTheReadyUnit) {
    DuelLayer* duel = startedDuel();
    UnitSprite* mine = duel->myUnitArray.at(0);
    UnitSprite* foe = duel->enemyUnitArray.at(0);
    duel->unschedule(&DuelLayer::runTurnUnit);
    foe->curHP = foe->maxHP = 1000000;  // the enemy outlasts the commands
    frames(1);
    EXPECT_TRUE(active(duel->spnBtAttack));
    EXPECT_TRUE(active(duel->spnBtAvoid));
    EXPECT_TRUE(active(duel->spnBtSkill));

    foe->wisdom = 0;
    tap(duel->spnBtAttack);
    EXPECT_EQ(mine->curActState, UnitActState::Attack);
    EXPECT_EQ(mine->targetEnemy, foe);
    EXPECT_TRUE(duel->spnBtAttack->isCoolingDown());
    frames(1);
    EXPECT_FALSE(active(duel->spnBtAttack)) << "busy";
    EXPECT_FALSE(active(duel->spnBtAvoid));
    tap(duel->spnBtAvoid);
    EXPECT_EQ(mine->curActState, UnitActState::Attack);
    seconds(2.2f);
    EXPECT_EQ(mine->curActState, UnitActState::Ready);
    frames(1);
    EXPECT_TRUE(active(duel->spnBtAvoid));

    tap(duel->spnBtAvoid);
    EXPECT_EQ(mine->curActState, UnitActState::Avoid);
    EXPECT_TRUE(duel->spnBtAvoid->isCoolingDown());
    seconds(1.0f);
    ASSERT_EQ(mine->curActState, UnitActState::Ready);

    tap(duel->spnBtSkill);
    EXPECT_EQ(mine->curActState, UnitActState::Skill);
    EXPECT_EQ(mine->targetEnemy, foe);
    EXPECT_TRUE(duel->spnBtSkill->isCoolingDown());
    for (int i = 0; i < 600 && mine->curActState != UnitActState::Ready; ++i) frames(1);
    ASSERT_EQ(mine->curActState, UnitActState::Ready);

    // No enemy alive: the attack button does nothing.
    foe->curHP = 0;
    duel->spnBtAttack->runTimer(0);
    frames(1);
    tap(duel->spnBtAttack);
    EXPECT_EQ(mine->curActState, UnitActState::Ready);
}

// The duel ends when the player has no unit left (a charmed enemy counts for him), for the main
// menu.
TEST_F(DuelLayerTest, TheDuelEndsWhenThePlayerHasNoUnit) {
    DuelLayer* duel = startedDuel();
    UnitSprite* mine = duel->myUnitArray.at(0);
    UnitSprite* foe = duel->enemyUnitArray.at(0);
    foe->isCharmed = true;
    duel->myUnitArray.eraseObject(mine);
    duel->enemyUnitArray.pushBack(mine);
    mine->isParty = false;
    eng::LogCapture log;
    duel->checkGameOver();
    EXPECT_TRUE(log.contains("유혹 포함 현재 생존 아군 수 : 1"));
    EXPECT_FALSE(atMainMenu());
    foe->isCharmed = false;
    duel->checkGameOver();
    EXPECT_TRUE(atMainMenu());
}

// The back key does nothing; the exit popup leaves for the main menu.
TEST_F(DuelLayerTest, TheExitPopupLeavesForTheMainMenu) {
    DuelLayer* duel = startedDuel();
    duel->onKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_FALSE(director()->isPaused());
    tap(duel->menuPause);
    ASSERT_TRUE(director()->isPaused());
    tap(duel->menuExit);
    tapAt(duel->getMetrics().centre() + eng::Vec2(-200, -160));
    EXPECT_TRUE(atMainMenu());
}

// The multiplier's text and the turn's numbers.
TEST(DuelRulesTest, TheTurnAndTheStatusNumbers) {
    EXPECT_EQ(duel_screen_rules::mulAttText(1.0f), "x1.0");
    EXPECT_EQ(duel_screen_rules::mulAttText(2.25f), "x2.2");
    EXPECT_EQ(duel_screen_rules::mulAttText(1e12f), "x9999999.0");
    EXPECT_FLOAT_EQ(duel_screen_rules::turnBackStep(false, false, 0.0f, 0.5f), 6.0f);
    EXPECT_FLOAT_EQ(duel_screen_rules::turnBackStep(false, false, 1.0f, 1.0f), 16.0f);
    EXPECT_FLOAT_EQ(duel_screen_rules::turnBackStep(true, true, 0.5f, 1.0f), -28.0f);
    EXPECT_FLOAT_EQ(duel_screen_rules::turnRunUpSeconds(false), 0.2f);
    EXPECT_FLOAT_EQ(duel_screen_rules::turnRunUpSeconds(true), 0.4f);
    EXPECT_TRUE(duel_screen_rules::usesSkill(-0.1f, UnitSkType::StrikeSlash, true));
    EXPECT_FALSE(duel_screen_rules::usesSkill(0.0f, UnitSkType::StrikeSlash, true));
    EXPECT_FALSE(duel_screen_rules::usesSkill(-1.0f, UnitSkType::StrikeSlash, false));
    EXPECT_FALSE(duel_screen_rules::usesSkill(-1.0f, UnitSkType::BlastSmall, true));
    EXPECT_FALSE(duel_screen_rules::usesSkill(-1.0f, UnitSkType::BlastWide, true));
}

}  // namespace
