// BattleBaseLayer's stage: which definition the battle fights on, its starting BP and boom
// timer, the infinite run's refresh, and the battle music.
#include <algorithm>

#include "battle/field/BattleBaseLayer.h"
#include "battle/field/StageRules.h"
#include "campaign/StageSprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "state/records/StageData_MEM.h"

namespace {

// Both sides of a versus battle start with the same BP, whatever the stage gives.
constexpr int32_t kVersusStartBP = 20;

}  // namespace

void BattleBaseLayer::settingStageSprite(bool isInfiniteRun, bool isRefresh) {
    stage_rules::StageCell cell{curRegion, curStageNo};
    if (isVSMode) {
        if (batRedLayer) cell = stage_rules::versusStage(batRedLayer->getVsRegion(), batRedLayer->getVsZoneNum());
    } else if (isInfinite) {
        const float regionDraw = eng::Random::instance().random01();
        const float stageDraw = eng::Random::instance().random01();
        cell = stage_rules::infiniteStage(regionDraw, stageDraw, lv_Infinite, isRefresh);
    }
    if (curStageSpr && curStageSpr->getParent() == this) removeChild(curStageSpr, true);
    curStageSpr = StageSprite::create(this, stageRecordFor(cell));
    if (!curStageSpr) {
        eng::log("BattleBaseLayer::settingStageSprite - 스테이지 %d-%d 를 만들지 못함", cell.region, cell.stageNo);
        return;
    }
    const float s = getScreenScale();
    curStageSpr->setPosition(-800 * s, -800 * s);
    addChild(curStageSpr, kZStage);

    if (isVSMode) {
        rs_BP = kVersusStartBP;
        rs_RivalBP = kVersusStartBP;
    } else {
        // An infinite run starts with its first stage's BP and keeps what it has at a refresh.
        if (!isInfinite || !isRefresh) rs_BP = curStageSpr->startBP;
        if (curStageSpr->isBoomUp) sec_BoomUpLeft = curStageSpr->sec_BoomUpOff;
    }

    if (isInfiniteRun && isRefresh) {
        const auto fixedUnits = static_cast<int32_t>(
            std::count_if(myUnitArray.begin(), myUnitArray.end(), [](const UnitSprite* u) { return u->isFixed; }));
        curSec_Battle = stage_rules::refreshedBattleSecond(curStageSpr->sec_WaveTime, fixedUnits, lv_Infinite);
        isShown_WaveTime = false;
        isShown_END_Wave = false;
        lv_Infinite = stage_rules::nextInfiniteLevel(lv_Infinite);
        curStageSpr->monLv[0] = lv_Infinite * 10;
        eng::log("인피니트 모드 레벨 조정 : %d", curStageSpr->monLv[0]);
    }
}

// The stage's record; a stage the records lack falls back to the first stage.
StageData_MEM* BattleBaseLayer::stageRecordFor(const stage_rules::StageCell& cell) const {
    if (StageData_MEM* record = findStageRecord(myStageArray_A_MEM, cell.region, cell.stageNo)) return record;
    eng::log("BattleBaseLayer::settingStageSprite - 스테이지 %d-%d 기록이 없어 0-0 으로", cell.region, cell.stageNo);
    return findStageRecord(myStageArray_A_MEM, 0, 0);
}

void BattleBaseLayer::refreshBGM() {
    if (!isBGMOn || !curStageSpr) return;
    setBGM(stage_rules::battleMusicFor(curStageSpr->bgType), false);
}
