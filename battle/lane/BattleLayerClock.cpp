// BattleLayer's battle clock (battle seconds, boom-up phases, the clear of a campaign stage),
// the apple drop and the infinite run's stage refresh.
#include <cstdio>

#include "battle/lane/BattleLayer.h"
#include "battle/lane/WaveRules.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"

void BattleLayer::reduce_SummonSec_Schedule(float) {
    if (!isBattleStarted) return;
    if (!isVSMode && curStageSpr && curStageSpr->isBoomUp) {
        const wave_rules::BoomUp next =
            wave_rules::stepBoomUp({isBoomUpOn, sec_BoomUpLeft}, curStageSpr->sec_BoomUpOn, curStageSpr->sec_BoomUpOff);
        if (next.on != isBoomUpOn) eng::log(next.on ? "붐업으로 전환!" : "붐업 해체!");
        isBoomUpOn = next.on;
        sec_BoomUpLeft = next.secLeft;
    }
    if (!isBattleEnded) ++curSec_Battle;
    if (lb_StageSec && lb_StageSec->isVisible()) {
        char text[32];
        std::snprintf(text, sizeof text, "M:%d - S:%02d", curSec_Battle / 60, curSec_Battle % 60);
        lb_StageSec->setString(text);
    }
    if (!isInfinite && !isVSMode && !isBattleEnded && isStageCleared()) {
        viewStageClear();
        isBattleEnded = true;
    }
}

// Enemies still on their way into the queue count as enemies left.
bool BattleLayer::isStageCleared() const {
    return readyEnemyArray.empty() && enemyUnitArray.empty() && enemyFillArray.empty();
}

void BattleLayer::sche_Event_AddBPItem(float) {
    if (!isBattleStarted || isBattleEnded || tileArray.empty()) return;
    eng::Random& random = eng::Random::instance();
    if (isVSMode && random.arc4random() % 2 == 0) return;
    if (!wave_rules::appleItemTestPasses(random.arc4random(), dropItemArray.size())) return;
    const TileSprite* tile = tileArray.at(random.arc4random() % tileArray.size());
    if (!wave_rules::appleCrowdTestPasses(random.arc4random(), cnt_UnitsOnField)) return;
    droptemWithKind(OwnType::Nobody, ItemKind::Apple, 0, tile->getPosition(), 0);
}

void BattleLayer::refreshStage_Infinite() {
    eng::log("BattleLayer::refreshStage_Infinite 호출");
    settingStageSprite(true, true);
    resetWavesForNewStage();
    if (!curStageSpr) return;
    refreshBGM();
    drawBG(curStageSpr->bgType, curStageSpr->bgTimeCo);
    for (TileSprite* tile : tileArray) tile->adjustColor(getTintColour());
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(1.5f),
                                             eng::CallFunc::create([this] { settingReadyEnemyArray(); }),
                                             eng::RemoveSelf::create(), nullptr));
}

// The stage choice presets the clock and the final wave; the boom-up phase and the spawn count
// start afresh here. The enemies queued (or still coming) for the previous stage stay: an
// infinite run's enemies accumulate.
void BattleLayer::resetWavesForNewStage() {
    isBoomUpOn = false;
    sec_BoomUpLeft = curStageSpr && curStageSpr->isBoomUp ? curStageSpr->sec_BoomUpOff : 0;
    cnt_AppearTick = 0;
}
