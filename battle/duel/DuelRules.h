#pragma once

#include <cstdint>
#include <string>

#include "content/enums/UnitSkType.h"
#include "engine/Vec2.h"

// The duel screen's numbers, free of nodes: a turn's back step and wait, whether an AI turn uses
// the skill, the places of the command buttons and the text of the attack multiplier.
namespace duel_screen_rules {

// A side may have at most this many units with HP left.
inline constexpr int32_t kMaxLiveUnits = 3;

// The back step of a turn along x before its attack, (12 + 4u) x s with u uniform in [0, 1],
// away from the enemy side (negative for the player's units), doubled for a skill.
float turnBackStep(bool isParty, bool useSkill, float u, float s);
// Seconds from the back step to the attack or skill: 0.2, or 0.4 for a skill.
float turnRunUpSeconds(bool useSkill);
// An AI turn uses the skill when its cooldown is over, its skill is not a blast (34, 35) and the
// unit's own check agrees.
bool usesSkill(float skillCoolLeft, UnitSkType type, bool isAbleSkill);

struct CommandPlaces {
    eng::Vec2 attack;
    eng::Vec2 skill;
    eng::Vec2 avoid;
};
// The three buttons around B = (w - 160 s, 190 s) with r = trunc(280 s): attack at B, skill at
// B + (0.15 r, 0.85 r), avoid at B + (-0.9 r, -0.15 r).
CommandPlaces commandPlaces(float w, float s);

// "x%.1f" of the attack multiplier, at most x9999999.0.
std::string mulAttText(float mulAtt);

}  // namespace duel_screen_rules
