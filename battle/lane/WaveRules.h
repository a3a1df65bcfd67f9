#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "content/enums/UnitKind.h"

struct StageDefinition;

// The lane battle's pure numbers for the enemy waves, the battle clock and the apple drop.
// Draws come in as arguments: `draw` values lie in [0, 1] with both ends possible, `r` values
// are raw 32-bit draws.
namespace wave_rules {

// The four enemy groups in queue order; an absent group keeps its slot (its delay still
// counts from its place).
inline constexpr int32_t kGroups = 4;
struct QueueGroup {
    UnitKind kind;
    int32_t amount;
    bool takesPart() const { return kind != UnitKind::None && amount > 0; }
};
std::array<QueueGroup, kGroups> queueGroups(const StageDefinition& stage);

// A closed draw in [0, 1]: 1.0 exactly at the largest raw value.
double closedDraw(uint32_t r);

// Extra enemies per group in an infinite run: a quarter of its level, at most 4; none elsewhere.
int32_t extraPerGroup(bool isInfinite, int32_t lvInfinite);
// Real seconds until an enemy joins the queue: its group 2.5 s apart, its place 0.9 s apart.
float queueDelay(int32_t group, int32_t index);

// One spawn tick: counts it and answers whether an attempt is due (the count then starts again).
bool spawnTickDue(int32_t& cntAppearTick, int32_t interval);
// A draw of 0..100 passes a chance in percent unless it lies above it.
bool passesChance(double percentDraw, int32_t chance);
// How many enemies one attempt lets out before the wave second: by battle minute and region,
// capped by the battle second (2 up to 14 s, 3 up to 29 s, 4 up to 59 s, then 6), cut at
// random and at least 1.
int32_t spawnCountCap(int32_t curSec);
int32_t spawnCount(int32_t curSec, int32_t region, double draw);
// How many front enemies a shuffle sends to the back: 1 to the queue's size, at most 5.
int32_t shuffleMoves(std::size_t queueSize, double draw);
// The row a new enemy enters on (a draw of exactly 1.0 keeps to the last row).
int32_t spawnRow(double draw);
// Where a walking enemy appears: 160 s to 320 s right of its tile and 17.5 s to 62.5 s below it.
int32_t walkerSpawnX(float tileX, double draw, float s);
int32_t walkerSpawnY(float tileY, float drawMinus1To1, float s);

// Boom-up phases: the state after one battle second.
struct BoomUp {
    bool on = false;
    int32_t secLeft = 0;
    bool operator==(const BoomUp&) const = default;
};
BoomUp stepBoomUp(BoomUp now, int32_t secBoomUpOn, int32_t secBoomUpOff);

// The apple drop: each item on the field lowers the chance by 10 points; the crowd test lets
// up to 20 units on the field through always and above 49 never.
bool appleItemTestPasses(uint32_t r, std::size_t itemsOnField);
bool appleCrowdTestPasses(uint32_t r, int32_t unitsOnField);

}  // namespace wave_rules
