/*
 * Holds the arithmetic behind the enemy queue, the spawn attempts, the boom-up phases and the
 * apple drop. Draws and counters belong to the caller, so equal arguments give equal results;
 * spawnTickDue alone changes an argument, the caller's tick count.
 */
#include "battle/lane/WaveRules.h"

#include <algorithm>

#include "content/stages/StageTable.h"

namespace wave_rules {

std::array<QueueGroup, kGroups> queueGroups(const StageDefinition& stage) {
    // A group's position here is the group number that queueDelay multiplies, so reordering would
    // change the arrival times.
    return {QueueGroup{stage.kind_Common, stage.amt_Common}, QueueGroup{stage.kind_Rare, stage.amt_Rare},
            QueueGroup{stage.kind_Special, stage.amt_Special}, QueueGroup{stage.kind_Boss, stage.amt_Boss}};
}

double closedDraw(uint32_t r) { return static_cast<double>(r) / 4294967295.0; }

int32_t extraPerGroup(bool isInfinite, int32_t lvInfinite) { return isInfinite ? std::min(lvInfinite / 4, 4) : 0; }

float queueDelay(int32_t group, int32_t index) {
    // Group 2, index 3 waits 5.0 + 2.7 = 7.7 s.
    return static_cast<float>(group) * 2.5f + static_cast<float>(index) * 0.9f;
}

bool spawnTickDue(int32_t& cntAppearTick, int32_t interval) {
    // The interval must be exceeded: with 3, the fourth call is due.
    if (++cntAppearTick <= interval) return false;
    cntAppearTick = 0;
    return true;
}

bool passesChance(double percentDraw, int32_t chance) { return percentDraw <= chance; }

int32_t spawnCountCap(int32_t curSec) {
    if (curSec <= 14) return 2;
    if (curSec <= 29) return 3;
    if (curSec <= 59) return 4;
    return 6;
}

int32_t spawnCount(int32_t curSec, int32_t region, double draw) {
    // Second 130 in region 2 gives 2 + 2 - 1 = 3, under the cap of 6; a draw of 0.6 cuts 4 x 0.6 =
    // 2.4 to 2. In region 1 the first minute gives 0, which the clamp raises to 1.
    const int32_t count = std::min(curSec / 60 + region - 1, spawnCountCap(curSec));
    const auto cut = static_cast<int32_t>((count + 1) * draw);
    // Only a draw of exactly 1.0 could reach count + 1; the capped count stays the most.
    return std::clamp(cut, 1, std::max(count, 1));
}

int32_t shuffleMoves(std::size_t queueSize, double draw) {
    return std::min(static_cast<int32_t>(static_cast<double>(queueSize) * draw + 1), 5);
}

int32_t spawnRow(double draw) { return std::min(static_cast<int32_t>(draw * 5), 4); }

int32_t walkerSpawnX(float tileX, double draw, float s) {
    return static_cast<int32_t>(tileX + (draw * 40 + 40) * 4 * s);
}

int32_t walkerSpawnY(float tileY, float drawMinus1To1, float s) {
    return static_cast<int32_t>(tileY + (drawMinus1To1 * 5.625 - 10) * 4 * s);
}

BoomUp stepBoomUp(BoomUp now, int32_t secBoomUpOn, int32_t secBoomUpOff) {
    // The phase flips on the second that brings secLeft to 0, so a phase set to 5 lasts five
    // steps.
    if (--now.secLeft > 0) return now;
    return now.on ? BoomUp{false, secBoomUpOff} : BoomUp{true, secBoomUpOn};
}

// Three items leave 70 draws in 100; ten or more block the drop.
bool appleItemTestPasses(uint32_t r, std::size_t itemsOnField) { return r % 100 >= 10 * itemsOnField; }

bool appleCrowdTestPasses(uint32_t r, int32_t unitsOnField) {
    // With 35 units the remainder must be 15 or more, half of the 30 values.
    return static_cast<int32_t>(r % 30) + 20 >= unitsOnField;
}

}  // namespace wave_rules
