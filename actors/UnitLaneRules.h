#pragma once

#include <cstdint>

#include "app/AppTypes.h"
#include "engine/Vec2.h"

// The geometry of a unit on its lane, free of nodes: the walking step toward the row's end and
// the reach between two bodies. s is the screen scale.
namespace lane_rules {

// The pace of a walker: the walk factor x 0.4, in a versus battle further scaled by the tier
// (0.55 for Normal up to 1.3 for Cosmic).
float walkPace(float walkFactor, bool isVersus, UnitTier tier);
// One frame's walk from `from` toward `dst` at the pace h: a step of speed x h x 4 x s x 50 x dt
// divided by the battle's speed factor (a factor of 0 or less counts as 1), on each axis toward
// `dst`; an axis within 8 (x) or 4 (y) x h x speed x s of `dst` lands on it.
eng::Vec2 walkStep(eng::Vec2 from, eng::Vec2 dst, float speed, float h, float s, float dt, float battleSpeed);
// The largest gap between the facing edges of two bodies that a reach covers: (reach + 15) x 4 x s.
float reachLimit(int32_t reach, float s);
// Whether a target is in the attacker's reach on the lane: the player's side hits only to its
// right, the other side only to its left (a target at the same x counts as in front for both);
// bodies that overlap are always in reach.
bool isInReach(float attackerX, int32_t attackerHalfWidth, bool attackerIsParty, float targetX,
               int32_t targetHalfWidth, int32_t reach, float s);

}  // namespace lane_rules
