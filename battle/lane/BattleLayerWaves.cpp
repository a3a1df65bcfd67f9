// BattleLayer's enemy waves: the ready-enemy queue filled from the stage's four groups, the
// idle enemies that load each kind's art beyond the right edge, and the spawn timer that
// lets queued enemies onto the field.
#include <cstdlib>

#include "battle/field/GridRules.h"
#include "battle/lane/BattleLayer.h"
#include "battle/lane/MissionRules.h"
#include "battle/lane/WaveRules.h"
#include "campaign/StageSprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "state/records/StageData_MEM.h"

// Enemies move through three containers. A carrier node in enemyFillArray waits out the queue
// delay, the unit built after it joins readyEnemyArray, and letOutFrontEnemy passes that unit to
// enemyUnitArray and onto the layer; preloadArray stays apart from this path. sche_Event_addEnemy
// decides when enemies come and how many, while letOutFrontEnemy decides where, sending a unit
// that cannot enter yet to the back of the queue. The arithmetic sits in wave_rules, which gets
// its closed draws from here.
double BattleLayer::randomClosed01() { return wave_rules::closedDraw(eng::Random::instance().arc4random()); }

// A missing stage counts as prog 0. A negative index from progEntry gives level 1 and a log line;
// otherwise the index picks the level from monLv. The callers here check curStageSpr first, which
// the last line relies on.
int32_t BattleLayer::stageEnemyLevel() const {
    const int32_t prog = curStageSpr && curStageSpr->stageData ? curStageSpr->stageData->prog : 0;
    const int entry = StageDefinition::progEntry(prog);
    if (entry < 0) {
        eng::log("BattleLayer_addWaitEnemyTo_OPT_WithKind 내 prog 범위 에러 발생");
        return 1;
    }
    return curStageSpr->monLv[static_cast<std::size_t>(entry)];
}

// --- the ready-enemy queue --------------------------------------------------------------------------

void BattleLayer::settingReadyEnemyArray() {
    if (isVSMode || !curStageSpr) return;
    const int32_t level = stageEnemyLevel();
    eng::log("+++ 현재 스테이지의 몬스터 레벨 : %d", level);
    // The extra enemies go to each group that takes part, on top of its own amount. At infinite
    // level 9 the extra is 2, so a group of 3 queues 5, the last one 4 x 0.9 = 3.6 s after the
    // first.
    const int32_t extra = wave_rules::extraPerGroup(isInfinite, lv_Infinite);
    const auto groups = wave_rules::queueGroups(*curStageSpr);
    for (int32_t group = 0; group < wave_rules::kGroups; ++group) {
        const wave_rules::QueueGroup& g = groups[static_cast<std::size_t>(group)];
        if (!g.takesPart()) continue;
        for (int32_t i = 0; i < extra + g.amount; ++i) addEnemyToReadyArr(group, i, g.kind, level, 0, 0, 0, 0);
    }
}

// The delay runs on real time; the carrier counts as an enemy still to come until it fires.
void BattleLayer::addEnemyToReadyArr(int32_t group, int32_t index, UnitKind kind, int32_t level, int32_t, int32_t,
                                     int32_t, int32_t) {
    eng::Node* carrier = eng::Node::create();
    addChild(carrier);
    enemyFillArray.pushBack(carrier);
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(wave_rules::queueDelay(group, index)),
                                             eng::CallFunc::create([this, carrier, kind, level] {
                                                 // The carrier leaves enemyFillArray before the unit
                                                 // is built, so a failed build leaves no pending
                                                 // enemy behind. It is still a child of the layer
                                                 // here; RemoveSelf ends that as the last step.
                                                 enemyFillArray.eraseObject(carrier);
                                                 addEnemyToReadyArr_Core(kind, level, 0, 0, 0, 0);
                                             }),
                                             eng::RemoveSelf::create(), nullptr));
}

void BattleLayer::addEnemyToReadyArr_Core(UnitKind kind, int32_t level, int32_t, int32_t, int32_t hp, int32_t mp) {
    UnitSprite* enemy =
        buildUnit(false, nullptr, level, getLanguageType(), BtType::Lane, this, 0, kind, hp, mp, false, false, false);
    if (!enemy) {
        eng::log("BattleLayer::addEnemyToReadyArr_Core - 적 유닛 생성 실패, 대기열에 넣지 않음 : %d", toInt(kind));
        return;
    }
    // The level is read when the delay fires, not when the enemy was queued. Whole division makes
    // the argument 1 for levels 0 to 4 and 3 for level 12.
    if (isInfinite) enemy->adjRandomBuff(lv_Infinite / 5 + 1);
    readyEnemyArray.pushBack(enemy);
}

// The enemy sits in holdEnemyArray while it is out of readyEnemyArray, so some list holds it at
// every step; a queued unit is not yet a child of the layer. Erasing before pushing keeps it in
// the queue once.
void BattleLayer::moveToBackOfQueue(UnitSprite* enemy) {
    if (!enemy) return;
    holdEnemyArray.pushBack(enemy);
    readyEnemyArray.eraseObject(enemy);
    readyEnemyArray.pushBack(enemy);
    holdEnemyArray.eraseObject(enemy);
}

// --- idle enemies ----------------------------------------------------------------------------------

void BattleLayer::addWaitingEnemy() {
    if (isVSMode || !curStageSpr) return;
    eng::log("BattleLayer_addWaitingEnemy 호출");
    const auto groups = wave_rules::queueGroups(*curStageSpr);
    // The groups are walked from last to first, so the boss kind is built before the common one.
    // In an infinite run the callee turns away kinds other than OldBomber, which is why that kind
    // is asked for by itself below.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if (g->takesPart()) addWaitEnemyTo_OPT(g->kind);
    }
    if (isInfinite) addWaitEnemyTo_OPT(UnitKind::OldBomber);
}

// Idle units stand beyond the right edge in no unit list, so they never act; they only load
// their kind's art before its first spawn.
void BattleLayer::addWaitEnemyTo_OPT(UnitKind kind) {
    if (isInfinite && kind != UnitKind::OldBomber) return;
    UnitSprite* idle = buildUnit(false, nullptr, stageEnemyLevel(), getLanguageType(), BtType::Lane, this, 0, kind, 0,
                                 0, false, false, false);
    if (!idle) {
        eng::log("BattleLayer::addWaitEnemyTo_OPT - 대기 유닛 생성 실패 : %d", toInt(kind));
        return;
    }
    preloadArray.pushBack(idle);
    const float s = getScreenScale();
    // At scale 1 the unit stands 560 to 944 points past the right edge, in whole points.
    const auto x = static_cast<int32_t>(winSize.width + 560 * s + randomClosed01() * 384 * s);
    const auto y =
        static_cast<int32_t>(winSize.height / 2 - 160 * s + eng::Random::instance().randomMinus1To1() * 256 * s);
    idle->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(idle, grid_rules::fieldBandZ(static_cast<float>(y), s));
}

// --- spawning --------------------------------------------------------------------------------------

void BattleLayer::sche_Event_addEnemy(float) {
    if (!isBattleStarted || isVSMode || isBattleEnded || !curStageSpr) return;
    const StageSprite& stage = *curStageSpr;
    if (curSec_Battle < stage.sec_FirstAppear) return;
    eng::Random& random = eng::Random::instance();

    int32_t count = 1;
    if (curSec_Battle < stage.sec_WaveTime) {
        const int32_t tick = isBoomUpOn ? stage.tick_BoomUp : stage.tick_Appear;
        const int32_t chance = isBoomUpOn ? stage.per_BoomUp : stage.per_Appear;
        // Ticks stopped by the returns above are not counted. A due tick resets the count, so an
        // attempt that then fails its chance waits a full interval again.
        if (!wave_rules::spawnTickDue(cnt_AppearTick, tick)) return;
        if (!wave_rules::passesChance(randomClosed01() * 100, chance)) return;
        count = wave_rules::spawnCount(curSec_Battle, curRegion, randomClosed01());
    } else {
        // Once the wave second has come, a campaign stage with an empty queue neither announces
        // the wave nor counts ticks; an infinite run goes on regardless.
        if (!isInfinite && readyEnemyArray.empty()) return;
        if (!isShown_WaveTime) {
            isShown_WaveTime = true;
            viewWaveTime();
        }
        // After viewWaveTime has been started once, no enemy leaves the queue until
        // isShown_END_Wave is set.
        if (!isShown_END_Wave) return;
        if (!wave_rules::spawnTickDue(cnt_AppearTick, stage.tick_Wave)) return;
        // An infinite run gives up about 8 due ticks in 100 before per_Wave is even tested.
        if (isInfinite && randomClosed01() * 100 < 8) return;
        if (!wave_rules::passesChance(randomClosed01() * 100, stage.per_Wave)) return;
    }

    // Half of the draws shuffle the queue. The wave branch gets here only with isShown_END_Wave
    // set, so its attempts keep the queue order. The queue must not be empty, since shuffleMoves
    // answers at least 1.
    if (!isInfinite && !isShown_END_Wave && random.arc4random() % 100 <= 49 && !readyEnemyArray.empty()) {
        const int32_t moves = wave_rules::shuffleMoves(readyEnemyArray.size(), randomClosed01());
        for (int32_t i = 0; i < moves; ++i) moveToBackOfQueue(readyEnemyArray.front());
    }
    // An enemy sent to the back still uses up one of the count, so fewer than count may appear.
    for (int32_t i = 0; i < count; ++i) letOutFrontEnemy();
}

void BattleLayer::letOutFrontEnemy() {
    UnitSprite* enemy = readyEnemyArray.front();
    if (!enemy) return;
    // The boss may reach the front early through the shuffle or a short queue, so it goes back
    // until the wave second.
    if (curSec_Battle < curStageSpr->sec_WaveTime && enemy->unitKind == toInt(curStageSpr->kind_Boss)) {
        moveToBackOfQueue(enemy);
        eng::log("웨이브타임 전에 보스가 나오려고 해서 뒤로 보내고 continue");
        return;
    }

    const float s = getScreenScale();
    const int32_t row = wave_rules::spawnRow(randomClosed01());
    TileSprite* tile = nullptr;
    eng::Vec2 spawn;
    float goalX = 0;
    if (!enemy->isFixed) {
        // A walker needs the tiles at both ends of its row: the last column gives the spawn point
        // and column 0 the goal, 80 scaled points further left. If either is missing, tile becomes
        // null and the enemy is queued again.
        tile = returnTileWith_pXpY(grid_rules::kLastColumn, row);
        const TileSprite* laneEnd = returnTileWith_pXpY(0, row);
        if (tile && laneEnd) {
            goalX = static_cast<float>(static_cast<int32_t>(laneEnd->getPositionX() - 80 * s));
            const int32_t x = wave_rules::walkerSpawnX(tile->getPositionX(), randomClosed01(), s);
            const int32_t y =
                wave_rules::walkerSpawnY(tile->getPositionY(), eng::Random::instance().randomMinus1To1(), s);
            spawn = eng::Vec2(static_cast<float>(x), static_cast<float>(y));
        } else {
            tile = nullptr;
        }
    } else {
        tile = getTileOfFixed_ByAppearType(enemy->appearType);
        if (tile) {
            spawn = eng::Vec2(static_cast<float>(static_cast<int32_t>(tile->getPositionX())),
                              static_cast<float>(static_cast<int32_t>(tile->getPositionY())));
            // A fixed enemy stands on its tile, so its walking goal is the spawn point itself.
            goalX = spawn.x;
        }
    }
    // Clearing tile reuses the way back to the queue, and the unit draws a new place on its next
    // turn.
    if (tile && isTooCloseToMissionUnit(enemy, tile)) tile = nullptr;
    if (!tile) {
        moveToBackOfQueue(enemy);
        return;
    }

    enemy->curTile = tile;
    enemy->lineY = tile->pY;
    enemy->setPosition(spawn);
    // The goal keeps the spawn height, so a walker's target lies straight along its row.
    enemy->pos_Walk = eng::Vec2(goalX, spawn.y);
    eng::log("추가된 적의 레벨 : %d  == 좌표. curTile의 pX:%d, pY:%d -- 좌표X:%d, Y:%d", enemy->unitLevel, tile->pX,
             tile->pY, static_cast<int>(spawn.x), static_cast<int>(spawn.y));
    // The unit joins enemyUnitArray before it leaves the queue, so a list holds it throughout.
    enemyUnitArray.pushBack(enemy);
    readyEnemyArray.eraseObject(enemy);
    // Only fixed enemies occupy their tile; walkers leave it free for others.
    if (enemy->isFixed) tile->isFilled = true;
    addChild(enemy, grid_rules::fieldBandZ(spawn.y, s));
    enemy->rebootAppear();
    runSoundEff_VoiceKind(static_cast<int32_t>(enemy->voiceKind));
}

// Bombers of a protect mission do not go off beside a protected unit on their row.
bool BattleLayer::isTooCloseToMissionUnit(const UnitSprite* enemy, const TileSprite* tile) const {
    if (curMissionType != MissionProtect || isVSMode) return false;
    const std::optional<int32_t> reach = mission_rules::bomberReach(static_cast<UnitKind>(enemy->unitKind));
    if (!reach) return false;
    for (const UnitSprite* guarded : missionUnitArray) {
        const FieldTile* at = guarded->curTile;
        // Only the same row counts, and the distance works in both directions. With a reach of 2,
        // a bomber entering at column 7 is stopped by a protected unit at column 5 but not by one
        // at column 4.
        if (at && at->pY == tile->pY && std::abs(at->pX - tile->pX) <= *reach) return true;
    }
    return false;
}
