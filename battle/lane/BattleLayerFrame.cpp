// The lane battle's frame step, the icon tick, the Old Bomber check, the versus keep-alive and
// the battle speed.
#include <algorithm>

#include "battle/hud/MissionUI.h"
#include "battle/lane/BattleLayer.h"
#include "battle/lane/LaneRules.h"
#include "campaign/StageSprite.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Random.h"

// --- frame step ----------------------------------------------------------------------------------------

void BattleLayer::frameDraw(float dt) {
    if (!BattleBaseLayer::frameDraw(dt)) return;
    // False only when a lost lane battle has already been handled. The frame that detects the loss
    // still runs on to the steps below.
    if (!checkWallDown()) return;
    // At most one dead unit leaves per frame, and that frame moves nobody. Three dead units thus
    // cost three frames without action. The order matters as well: enemies go first, then ports,
    // then own units, each list being looked at only when the one before had no dead.
    if (removeDeadEnemy() || removeDeadMagicPort() || removeDeadOwnUnit()) return;

    // Once the battle has ended the units of both sides stand still.
    if (!isBattleEnded) {
        // By index, reading the size at every step: a hit may move a unit to the other list.
        for (std::size_t i = 0; i < enemyUnitArray.size(); ++i) {
            UnitSprite* unit = enemyUnitArray.at(i);
            unit->doAction(dt, unit->pos_Walk);
        }
        for (std::size_t i = 0; i < myUnitArray.size(); ++i) {
            UnitSprite* unit = myUnitArray.at(i);
            unit->doAction(dt, unit->pos_Walk);
        }
    }
    // Projectiles finish their flight after the end too.
    for (std::size_t i = 0; i < bulletArray.size(); ++i) {
        BulletSprite* bullet = bulletArray.at(i);
        bullet->doAction(dt, bullet->pos_Dst);
    }
}

// Tells frameDraw whether the frame may go on. isGameOver makes the reaction to a fallen wall
// happen once, though the wall stays down in every later frame. In a lane battle that reaction is
// gameOver, and later frames stop here. In versus it is a message to the peer, and the frames keep
// running.
bool BattleLayer::checkWallDown() {
    if (curHP_Wall >= 1) return true;
    if (!isVSMode) {
        if (isGameOver) return false;
        eng::log("GameLayer_frameDraw 에서 게임오버 플래그가 세워짐.");
        isGameOver = true;
        gameOver();
        return true;
    }
    if (!isGameOver) {
        eng::log("GameLayer_frameDraw 에서 대전 게임오버 플래그가 세워짐. 상대에게 성벽 붕괴를 알린다.");
        // Set before the message, and outside the check for batRedLayer, so the versus branch is
        // entered once even when there is no layer to send through.
        isGameOver = true;
        if (batRedLayer) batRedLayer->sendMsgToVS(NetMsgType::K_NETMSG_WALLDOWN, false, 0, nullptr, nullptr);
    }
    return true;
}

// Removes the first dead enemy and returns at once, so the index is never used again after the
// erase. True tells frameDraw to end the frame.
bool BattleLayer::removeDeadEnemy() {
    for (std::size_t i = 0; i < enemyUnitArray.size(); ++i) {
        UnitSprite* enemy = enemyUnitArray.at(i);
        if (!enemy->is_Died) continue;
        // Dropped first, while the enemy is still in place: the gold falls at its position.
        if (isInfinite) dropInfiniteGold(enemy);
        // Before the final wave a killed stage enemy comes back to the end of the queue.
        if (!isShown_END_Wave && !isVSMode && !enemy->isNoRecycle) {
            // The queue takes the enemy before the field list and the layer let go of it, so it is
            // held throughout. Its stats are restored only when it is off the field. An enemy
            // marked isNoRecycle never takes this way.
            readyEnemyArray.pushBack(enemy);
            enemyUnitArray.erase(i);
            removeChild(enemy, true);
            enemy->recoverStatFromDeath();
        } else {
            takeOffField(enemyUnitArray, i);
        }
        return true;
    }
    return false;
}

void BattleLayer::dropInfiniteGold(const UnitSprite* enemy) {
    eng::Random& random = eng::Random::instance();
    // Separate draws decide whether gold falls and how much, so the amount doesn't depend on how
    // the first test was passed. The amount also takes in the infinite level and the enemy's tier.
    if (!lane_rules::dropsInfiniteGold(random.arc4random())) return;
    const int32_t amount =
        lane_rules::infiniteGoldDrop(lv_Infinite, static_cast<int32_t>(enemy->unitTier), random.arc4random());
    droptemWithKind(OwnType::Mine, ItemKind::Gold, amount, enemy->getPosition(), 0);
}

bool BattleLayer::removeDeadMagicPort() {
    for (std::size_t i = 0; i < myMagicPortArray.size(); ++i) {
        UnitSprite* port = myMagicPortArray.at(i);
        if (!port->is_Died) continue;
        eng::log("죽은 매직포트를 솎아낸다.");
        takeOffField(myMagicPortArray, i);
        // Losing a single port fails this mission. The isMissionOK test keeps a second lost port
        // from reporting the failure again.
        if (curMissionType == 3 && isMissionOK) {
            eng::log("매직포트 사수 실패!");
            isMissionOK = false;
            if (missionUI) missionUI->refreshByBattleLayer();
        }
        return true;
    }
    return false;
}

bool BattleLayer::removeDeadOwnUnit() {
    for (std::size_t i = 0; i < myUnitArray.size(); ++i) {
        UnitSprite* unit = myUnitArray.at(i);
        if (!unit->is_Died) continue;
        eng::log("+++ 죽은 동료 솎아냄");
        if (curMissionType == 1) {
            eng::log("+++ 유닛 보호 미션이었다.");
            // eraseObject is true only for a unit the mission placed, so other own units may die
            // without failing it. It stands first in the condition, which means the unit leaves
            // the mission list in versus too, where no failure follows.
            if (missionUnitArray.eraseObject(unit) && !isVSMode) {
                eng::log("+++ 미션실패로 전환");
                isMissionOK = false;
                if (missionUI) missionUI->refreshByBattleLayer();
            }
        }
        takeOffField(myUnitArray, i);
        return true;
    }
    return false;
}

// Held meanwhile, so that neither the list nor the screen drops the last reference first.
void BattleLayer::takeOffField(eng::RefVector<UnitSprite>& list, std::size_t index) {
    UnitSprite* unit = list.at(index);
    unit->retain();
    list.erase(index);
    removeChild(unit, true);
    unit->release();
}

// --- timers on real time -------------------------------------------------------------------------------

void BattleLayer::frameRefresh_ParamLabel(float) {
    for (SummonIconSprite* icon : mySummonIconArray) icon->resizeCoverY();
    for (SummonIconSprite* icon : rivalSummonIconArray) icon->resizeCoverY();
    runAI_DummyVS();
}

// Old Bombers thin out a field crowded with the player's fixed units.
void BattleLayer::sche_BattleAddLogic(float) {
    // Both counts are refreshed before the versus return because sche_Event_AddBPItem reads
    // cnt_UnitsOnField in either mode. Magic ports are in neither list and don't count.
    cnt_UnitsOnField = static_cast<int32_t>(myUnitArray.size() + enemyUnitArray.size());
    cnt_OldBomber = static_cast<int32_t>(
        std::count_if(myUnitArray.begin(), myUnitArray.end(), [](const UnitSprite* u) { return u->isFixed; }));
    if (isVSMode) return;
    // Takes the first level entry of the stage, whatever its progress, or 1 when there is no
    // stage.
    const int32_t level = curStageSpr ? curStageSpr->monLv[0] : 1;
    const int32_t limit = lane_rules::oldBomberLimit(isInfinite, level);
    if (cnt_OldBomber <= limit) return;
    const auto spread = static_cast<uint32_t>(lane_rules::oldBomberSpread(cnt_OldBomber, limit));
    // Gives 1 up to and including spread: with a spread of 3, a draw of 7 leaves 7 % 3 = 1 and
    // sends 2 bombers. The spread must not be 0, as it is the divisor.
    const auto count = static_cast<int32_t>(eng::Random::instance().arc4random() % spread + 1);
    eng::log("BattleLayer::sche_BattleAddLogic 내 올드 봄버 생성수 : %d - 레벨 :%d", count, level);
    sendOldBombers(count, level);
}

void BattleLayer::sendOldBombers(int32_t count, int32_t level) {
    eng::Random& random = eng::Random::instance();
    for (int32_t k = 0; k < count; ++k) {
        // The min keeps the row on the field should random01 return exactly 1.
        const int32_t row = std::min(static_cast<int32_t>(random.random01() * grid_rules::kRows), grid_rules::kRows - 1);
        // The search starts in column 0 or 1 and goes right to the first free tile. Starting at 1
        // with columns 1 and 2 filled, the bomber lands in column 3. If the rest of the row is
        // full, this bomber is left out and no other row is tried.
        const auto startColumn = static_cast<int32_t>(random.arc4random() & 1);
        for (int32_t pX = startColumn; pX <= grid_rules::kLastColumn; ++pX) {
            const TileSprite* tile = returnTileWith_pXpY(pX, row);
            if (!tile || tile->isFilled) continue;
            addUnitCore(0, UnitKind::OldBomber, pX, row, level, 0, 0, 0, 0, false, false, false, true);
            break;
        }
    }
}

// A peer that sent no time sync for a whole period is taken as lost and the dummy versus AI
// takes over. The handshake has whole periods of its own first: the peer's clock messages
// only begin once its ready banner has run.
void BattleLayer::sche_CheckVSMaintain(float) {
    if (isBattleEnded || isDummyVS) return;
    if (!isReady_Both) {
        // The count is raised before the comparison. Were kHandshakeChecks 3, the first two checks
        // would wait and the third would fall through to the disconnect.
        if (++cnt_HandshakeChecks < kHandshakeChecks) {
            eng::log("BattleLayer::sche_CheckVSMaintain 호출. 준비 교환 대기 중 %d", cnt_HandshakeChecks);
            return;
        }
    } else if (isVSAlive) {
        // The flag is used up by each check and must be set again before the next one. A peer that
        // falls silent is therefore noticed after one to two periods, depending on when its last
        // sign came.
        isVSAlive = false;
        eng::log("BattleLayer::sche_CheckVSMaintain 호출. false로 전환후 리턴");
        return;
    }
    eng::log("BattleLayer::sche_CheckVSMaintain 호출. 상대 연결 끊겼다고 판단해서 디스커넥트 리절트 호출");
    workDisconnet();
}

// --- battle speed --------------------------------------------------------------------------------------

void BattleLayer::changeBtSpd(eng::Ref*) {
    // The mode is stepped and saved first, then applied; refreshBtSpd itself saves nothing, so it
    // can also apply a mode without writing the state.
    btSpdMode = lane_rules::nextSpeedMode(btSpdMode);
    saveGameData_To_MEM();
    refreshBtSpd(btSpdMode);
}

void BattleLayer::refreshBtSpd(int32_t mode) {
    // A mode without a speed leaves the old factor in place, and the timers and units below are
    // set again with that one. A speed without a label changes the factor but not the text on the
    // button.
    if (const std::optional<lane_rules::BattleSpeed> speed = lane_rules::battleSpeedFor(isVSMode, isInfinite, mode)) {
        curBatSpdMulti = speed->factor;
        if (speed->label && lbBtSpd) {
            lbBtSpd->setString(speed->label);
            lbBtSpd->setColor(speed->colour);
        }
    } else {
        eng::log("BattleLayer::changeBtSpd 범위에러 발생!");
    }
    eng::log("BattleLayer::refreshBtSpd 내 curBatSpdMulti: %f", static_cast<double>(curBatSpdMulti));
    armSpeedBoundTimers(curBatSpdMulti);
    for (TileSprite* tile : tileArray) tile->reschedule(curBatSpdMulti);
    for (SummonIconSprite* icon : mySummonIconArray) icon->adjustBtSpdMulti(curBatSpdMulti);
    for (SummonIconSprite* icon : rivalSummonIconArray) icon->adjustBtSpdMulti(curBatSpdMulti);
    for (UnitSprite* unit : myUnitArray) unit->rescheduleByBtSpd(curBatSpdMulti);
    for (UnitSprite* unit : enemyUnitArray) unit->rescheduleByBtSpd(curBatSpdMulti);
}

// The factor stretches the intervals, so a smaller one means a faster battle: at 0.5 each timer
// fires twice as often. The battle clock is one of them, so curSec_Battle follows the chosen speed
// and not real time. The old timers are taken off first, and each starts a fresh interval.
void BattleLayer::armSpeedBoundTimers(float factor) {
    unschedule(&BattleLayer::reduce_SummonSec_Schedule);
    unschedule(&BattleLayer::sche_Event_addEnemy);
    unschedule(&BattleLayer::sche_Event_AddBPItem);
    schedule(&BattleLayer::reduce_SummonSec_Schedule, lane_rules::kClockInterval * factor);
    schedule(&BattleLayer::sche_Event_addEnemy, lane_rules::kSpawnInterval * factor);
    schedule(&BattleLayer::sche_Event_AddBPItem, lane_rules::kAppleInterval * factor);
}
