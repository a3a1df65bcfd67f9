#pragma once

#include <cstdint>

#include "app/AppTypes.h"
#include "content/enums/UnitSkType.h"
#include "engine/Vec2.h"

// The numbers of skill use and skill effects, free of nodes: the shout, the producers' bonus,
// the heals and stat changes, the resists and status chances, the reach of the area skills and
// the blasts, the kick's throw and the jail's marks. s is the screen scale; a roll named
// `percentRoll` is u x 100 with u uniform in [0, 1), one named `r` is arc4random() % 100.
namespace skill_rules {

// A use's shout (the skill name in the balloon) is left out only in a lane battle that is still
// running, for a unit that may speak, whose speech roll passed (percentRoll < sayPercent) and
// whose field is crowded: crowdRoll (arc4random() % 30 + 10) below the units on the field.
bool isShoutLeftOut(bool isLane, bool isSilent, float percentRoll, int32_t sayPercent, bool isBattleRunning,
                    int32_t crowdRoll, int32_t unitsOnField);

// The bonus level of a produced food at the producer's level: bread L - 1 up to 19, then
// (L - 10) / 5 + 19; small meat L - 1 up to 9, then L / 5 + 9. Other types give 0.
int32_t productionBonus(UnitSkType type, int32_t level);

// Self heal: a tenth of the maximum (integer division), no more than the HP missing.
int32_t selfHealAmount(int32_t hp, int32_t maxHP);
// An ally's HP after the group heal: int(HP + max HP x 0.2), at most max HP.
int32_t groupHealedHP(int32_t hp, int32_t maxHP);
// A stat times a factor, truncated and held within int32 however often it is scaled.
int32_t scaledStat(int32_t value, double factor);

// The level resist against an instant kill: min((target - caster) x 5, 50) when the caster's
// level is lower, else 0; it cancels the kill when r < it.
int32_t levelResist(int32_t targetLevel, int32_t casterLevel);
// (caster's tier - target's tier) x 10 + base: a status or a kill holds when r <= it.
int32_t tierChance(UnitTier caster, UnitTier target, int32_t base);
inline constexpr int32_t kStoneBase = 70;
inline constexpr int32_t kFreezeBase = 30;
inline constexpr int32_t kBlastKillBase = 100;

// The foot press crushes only a target less than 0.8 x the caster's height; then by its tier:
// Normal and Special always, Rare below 80, Unique below 50, Legend below 35, Cosmic never.
bool isCrushed(int32_t targetHalfHeight, int32_t casterHalfHeight, UnitTier targetTier, float percentRoll);
// The eat fails against a Legend or Cosmic target when percentRoll < 50.
bool resistsEat(UnitTier targetTier, float percentRoll);

// Columns a blast reaches on its row either way: 1 for the one-tile blast, 2 for the wide one.
int32_t blastReach(UnitSkType type);
// A Legend or Cosmic target resists the instant kill of a blast when percentRoll is below this
// (55 for the one-tile blast, 35 for the wide one); lower tiers never do.
int32_t blastResist(UnitSkType type, UnitTier targetTier);

// A grid cell.
struct Cell {
    int32_t column = 0;
    int32_t row = 0;
};
// Whether an area skill reaches a target's cell from the caster's on the lane field: the
// earthquake within 4 steps (columns plus rows); the stone gaze on the caster's row, on its
// column or up to 5 columns toward the caster's own side (opponents ahead are out of reach);
// every other type reaches no one.
bool isInLaneSkillRange(UnitSkType type, Cell caster, Cell target, bool targetIsParty);

// The kick's throw along x: none for a fixed target, else (2u + 3) x 160 x s toward the
// target's own side (leftward for a player's unit).
float kickShift(bool isFixedTarget, bool targetIsParty, float u, float s);

// Where the star of the n-th capture (1, 2, ...) of a lane jail sits under its HP bar.
eng::Vec2 jailStarPosition(int32_t captures, float s);
// A prisoner let out by its jail keeps half its HP, never less than 10.
int32_t releasedHP(int32_t hp);

}  // namespace skill_rules
