/*
 * Computes where a projectile ends, how far it moves in a frame and how it fades near its target,
 * from the arguments alone and with no state kept. Random draws are made by the caller and passed
 * in, so equal arguments give equal results. The total from shortfall goes into destinationX once
 * at creation; straightStep and closingOpacity work from the current position as it flies.
 */
#include "actors/bullet/BulletRules.h"

#include <algorithm>
#include <cmath>

namespace bullet_rules {

float destinationX(float tileX, int32_t rangeX, int32_t shortfall, bool isParty, std::optional<float> edgeTileX,
                   float s) {
    const float tile = kRangeTile * s;
    const float reach = static_cast<float>(rangeX) * tile;
    auto trunc = [](float v) { return static_cast<float>(static_cast<int32_t>(v)); };
    if (isParty) {
        float x = trunc(tileX + reach - static_cast<float>(shortfall));
        if (x < tileX + tile) x = trunc(tileX + tile);
        // The edge limit comes after the one-tile minimum and wins over it: at s = 1, from a tile
        // at 800 that is also the edge, 960 is cut to 880.
        if (edgeTileX && x > *edgeTileX + 80.0f * s) x = trunc(*edgeTileX + 80.0f * s);
        return x;
    }
    float x = trunc(tileX - reach + static_cast<float>(shortfall));
    if (x > tileX - tile) x = trunc(tileX - tile);
    if (edgeTileX && x < *edgeTileX - 80.0f * s) x = trunc(*edgeTileX - 80.0f * s);
    return x;
}

Shortfall shortfall(float r1, float r2, uint32_t draw, float r3, float speedFactor, float s) {
    const auto b = static_cast<float>(static_cast<int32_t>(20.0f * s * r1));
    // With r1 = 0.5, r2 = 0, draw 1, r3 = 0.5, f = 1 and s = 1: b = 10, v = 320 halved to 160, e =
    // 80, total 90.
    float v = (40.0f * r2 + 80.0f) * 4.0f * s;
    if (draw == 1) v /= 2;
    if (draw >= 2) v = 0;
    const float f = speedFactor > 0 ? speedFactor : 1.0f;
    const float e = static_cast<float>(static_cast<int32_t>(v)) * r3 / f;
    return {static_cast<int32_t>(b + e), static_cast<int32_t>(e)};
}

namespace {

// One axis: a move of `step` toward the target, not past it; a snap when within `snap`.
float stepAxis(float from, float to, float step, float snap) {
    const float gap = to - from;
    // Returns the target itself, not a sum that may round: stepStraight ends the flight on exact
    // equality.
    if (std::fabs(gap) <= snap) return to;
    return from + std::copysign(std::min(step, std::fabs(gap)), gap);
}

}  // namespace

eng::Vec2 straightStep(eng::Vec2 position, eng::Vec2 target, float base, float dt) {
    const float step = base * 50.0f * dt;
    return {stepAxis(position.x, target.x, step, 2.0f * base), stepAxis(position.y, target.y, step, base)};
}

std::optional<uint8_t> closingOpacity(float x, float targetX, float s) {
    const float d = std::fabs(x - targetX) / (4.0f * s);
    if (d >= 20.0f) return std::nullopt;
    // At s = 1 and 40 pixels away d is 10 and the opacity 135; at the target it is 15, so the
    // result stays within 15 to 255.
    return static_cast<uint8_t>(static_cast<int32_t>(255.0f - (20.0f - d) * 12.0f));
}

}  // namespace bullet_rules
