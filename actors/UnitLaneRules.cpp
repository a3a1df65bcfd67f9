/*
 * Stateless lane arithmetic: walkStep takes the pace as h, and isInReach compares an edge-to-edge
 * gap with reachLimit.
 */
#include "actors/UnitLaneRules.h"

#include <cmath>

namespace lane_rules {

float walkPace(float walkFactor, bool isVersus, UnitTier tier) {
    float h = walkFactor * 0.4f;
    if (isVersus) h *= (static_cast<float>(static_cast<int32_t>(tier)) - 3.0f) * 0.15f + 1.0f;
    return h;
}

eng::Vec2 walkStep(eng::Vec2 from, eng::Vec2 dst, float speed, float h, float s, float dt, float battleSpeed) {
    const float m = battleSpeed > 0 ? battleSpeed : 1.0f;
    const float step = speed * h * 4.0f * s * 50.0f * dt / m;
    eng::Vec2 to(from.x + (from.x > dst.x ? -step : step), from.y + (from.y > dst.y ? -step : step));
    // Tests the old position, so an axis already at dst, which the line above still moved by
    // +step, is put back. At dt 1/60 and m 1 a step is about 3.3 x h x speed x s, too short to
    // jump the window.
    if (std::fabs(from.x - dst.x) <= 8.0f * h * speed * s) to.x = dst.x;
    if (std::fabs(from.y - dst.y) <= 4.0f * h * speed * s) to.y = dst.y;
    return to;
}

float reachLimit(int32_t reach, float s) { return (static_cast<float>(reach) + 15.0f) * 4.0f * s; }

bool isInReach(float attackerX, int32_t attackerHalfWidth, bool attackerIsParty, float targetX,
               int32_t targetHalfWidth, int32_t reach, float s) {
    float gap = 0;
    if (attackerX < targetX) {
        if (!attackerIsParty) return false;
        // Centres 100 and 220 with half widths 20 and 30 leave 190 - 120 = 70, inside the limit of
        // 80 for reach 5 at s 1.
        gap = (targetX - static_cast<float>(targetHalfWidth)) - (attackerX + static_cast<float>(attackerHalfWidth));
    } else {
        if (attackerIsParty && attackerX > targetX) return false;
        gap = (attackerX - static_cast<float>(attackerHalfWidth)) - (targetX + static_cast<float>(targetHalfWidth));
    }
    return gap <= reachLimit(reach, s);
}

}  // namespace lane_rules
