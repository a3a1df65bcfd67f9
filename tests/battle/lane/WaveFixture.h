#pragma once

#include "battle/hud/MissionUI.h"
#include "campaign/StageSprite.h"
#include "state/records/StageData_MEM.h"
#include "tests/battle/lane/LaneFixture.h"

// A lane battle on a fresh new game's stage 0-0 (no mission at progress 1), with its stage,
// grid and mission indicator, held still: none of the battle's own timers runs and nothing
// is queued, so a test drives the clock and the spawn timer itself, by calls or by timers
// it arms. A versus battle may hold the base walls of its set-up in the unit lists.
class WaveFixture : public LaneFixture {
protected:
    BattleLayer* quietLane(Lane lane = {}) {
        BattleLayer* battle = openLane(lane);
        if (!battle) return nullptr;
        // What the battle's set-up builds before the waves and missions.
        if (!battle->curStageSpr) {
            battle->curBtType = toInt(BtType::Lane);
            battle->settingStageSprite(battle->isInfinite, false);
        }
        if (battle->tileArray.empty()) battle->drawBGTile(true);
        if (!battle->missionUI) {
            battle->missionUI = MissionUI::create(battle);
            battle->addChild(battle->missionUI, BattleLayer::kZHud);
        }
        battle->missionUI->setVisible(true);  // as made, before a mission-free stage hides it
        battle->isMissionOK = true;           // as every battle's mission set-up leaves it
        battle->unscheduleAllCallbacks();
        // The enemies still on their way into the queue are called off.
        for (eng::Node* carrier : battle->enemyFillArray) carrier->removeFromParent();
        battle->enemyFillArray.clear();
        battle->readyEnemyArray.clear();
        return battle;
    }
    // A campaign stage whose only group is `amount` enemies of `kind`, the battle started.
    BattleLayer* startedStage(UnitKind kind = UnitKind::LizardMan, int32_t amount = 1, Lane lane = {}) {
        BattleLayer* battle = quietLane(lane);
        if (!battle) return nullptr;
        onlyGroup(battle, 0, kind, amount);
        battle->isBattleStarted = true;
        return battle;
    }
    static void onlyGroup(BattleLayer* battle, int group, UnitKind kind, int32_t amount) {
        StageSprite& stage = *battle->curStageSpr;
        UnitKind* kinds[] = {&stage.kind_Common, &stage.kind_Rare, &stage.kind_Special, &stage.kind_Boss};
        int32_t* amounts[] = {&stage.amt_Common, &stage.amt_Rare, &stage.amt_Special, &stage.amt_Boss};
        for (int g = 0; g < 4; ++g) {
            *kinds[g] = g == group ? kind : UnitKind::None;
            *amounts[g] = g == group ? amount : 0;
        }
    }
    // Enemies straight into the queue.
    static void queue(BattleLayer* battle, UnitKind kind, int n = 1) {
        for (int i = 0; i < n; ++i) battle->addEnemyToReadyArr_Core(kind, 1, 0, 0, 0, 0);
    }
    static void spawnTicks(BattleLayer* battle, int n) {
        for (int i = 0; i < n; ++i) battle->sche_Event_addEnemy(0);
    }
    static void clockTicks(BattleLayer* battle, int n) {
        for (int i = 0; i < n; ++i) battle->reduce_SummonSec_Schedule(0);
    }
    // A unit of the battle for a side, on no list and not on the screen.
    static UnitSprite* unitOfKind(BattleLayer* battle, UnitKind kind, bool isParty) {
        return UnitSprite::create(false, nullptr, 1, LangType::English, BtType::Lane, battle, 0, kind, 0, 0, isParty,
                                  false, false);
    }
    static void setProgress(BattleLayer* battle, int32_t prog) { battle->curStageSpr->stageData->prog = prog; }
    // A unit builder that always fails.
    static UnitSprite* refuseUnit(bool, CardData_MEM*, int32_t, LangType, BtType, BattleField*, int32_t, UnitKind,
                                  int32_t, int32_t, bool, bool, bool) {
        return nullptr;
    }
};
