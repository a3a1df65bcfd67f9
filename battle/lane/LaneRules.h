#pragma once

#include <cstdint>
#include <optional>

#include "engine/Color3B.h"
#include "engine/Vec2.h"

// The lane battle's pure rules: the battle speed, the Old Bomber reinforcement against a field
// crowded with fixed units, the infinite run's gold drop and the touch boxes of the HUD.
namespace lane_rules {

// The speed of a battle. The factor divides time: 0.25 runs the battle four times as fast.
// Without a label the speed button's caption is left as it is (it is hidden there).
struct BattleSpeed {
    float factor = 1.0f;
    const char* label = nullptr;
    eng::Color3B colour;
};
// Versus battles run at 1.0 and infinite runs at 0.5 whatever the mode; a campaign stage by its
// mode x1, x2, x4. Nothing for a mode out of range.
std::optional<BattleSpeed> battleSpeedFor(bool isVS, bool isInfinite, int32_t mode);
// The next mode of the speed button: x1, x2, x4, x1, ...
int32_t nextSpeedMode(int32_t mode);

// The timers that follow the battle speed, at factor 1.0 (seconds): the battle clock, the
// spawn timer and the apple drop.
inline constexpr float kClockInterval = 1.0f;
inline constexpr float kSpawnInterval = 0.1f;
inline constexpr float kAppleInterval = 12.0f;

// How many fixed units of the player the field bears before Old Bombers come: 40 on a stage;
// in an infinite run 22 - level / 10, at least 10.
int32_t oldBomberLimit(bool isInfinite, int32_t enemyLevel);
// The most bombers one check sends: the fixed units over the limit, at least 2.
int32_t oldBomberSpread(int32_t fixedUnits, int32_t limit);

// Gold an enemy of an infinite run drops: (level x (tier + 4) + (draw & 3) x 2) / 3 + 5, at most
// 150; `draw` is a raw random number.
int32_t infiniteGoldDrop(int32_t lvInfinite, int32_t unitTier, uint32_t draw);
// An enemy of an infinite run drops gold on 12 draws out of 100.
constexpr bool dropsInfiniteGold(uint32_t draw) { return draw % 100 <= 11; }

// The touch boxes, edges inside; half sizes are whole points.
bool isInsideSummonIcon(eng::Vec2 icon, eng::Vec2 point, float screenScale);
bool isInsideDropItem(eng::Vec2 item, eng::Vec2 point, float screenScale);
bool isInsidePicketMenu(eng::Vec2 menu, eng::Vec2 point, float screenScale);

}  // namespace lane_rules
