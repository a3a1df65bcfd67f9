#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/Vec2.h"

// The pure rules of a projectile's flight: its destination, its straight step, its closing fade
// and where it touches the units of its row. s is the screen scale.
namespace bullet_rules {

// Pixels of one "tile" of a projectile's range (the grid's columns stand 100 x s apart, so a range
// of n tiles reaches 1.6 n columns).
inline constexpr float kRangeTile = 160.0f;

// x of the destination: rangeX tiles ahead of the start tile less the shortfall d, at least one
// tile ahead and at most half a tile past the far edge tile (when the grid has one). Truncated.
float destinationX(float tileX, int32_t rangeX, int32_t shortfall, bool isParty, std::optional<float> edgeTileX,
                   float s);

// The random shortfall of an arrow or cannon ball in a lane battle: b = int(20 s r1);
// v = (40 r2 + 80) x 4 s, kept (draw 0), halved (draw 1) or dropped (2, 3); e = int(v) x r3 / f;
// the answer is int(b + e). A speed factor of 0 or less counts as 1.
struct Shortfall {
    int32_t total = 0;
    int32_t speedPart = 0;  // int(e), logged
};
Shortfall shortfall(float r1, float r2, uint32_t draw, float r3, float speedFactor, float s);

// One straight step toward the target: each axis moves by base x 50 x dt in its own direction,
// never past the target; x snaps when it was at most 2 x base away, y when at most base.
eng::Vec2 straightStep(eng::Vec2 position, eng::Vec2 target, float base, float dt);

// Opacity of a projectile d = |x - target x| / (4 s) quarter units from its target: nothing
// (keep) from 20 on, else int(255 - (20 - d) x 12).
std::optional<uint8_t> closingOpacity(float x, float targetX, float s);

// Where a straight flight touches a unit: across a band 80 x s either side of its x.
struct HitBand {
    float centreX = 0;
    float halfWidth = 0;
    bool touches(eng::Vec2 unit) const { return !(std::fabs(unit.x - centreX) > halfWidth); }
};
inline HitBand straightHitBand(float x, float s) { return {x, 80.0f * s}; }

// Where an arched flight touches a unit: within a box around its visible image at p,
// (hitW / 4 + 20) x 4 s wide and (hitH / 4 + 20) x 4 s high either side.
struct ArcHitBox {
    float centreX = 0;
    float halfWidth = 0;
    float centreY = 0;
    float halfHeight = 0;
    bool touches(eng::Vec2 unit) const {
        return std::fabs(unit.x - centreX) <= halfWidth && std::fabs(unit.y - centreY) <= halfHeight;
    }
};
inline ArcHitBox arcHitBox(eng::Vec2 p, int32_t hitW, int32_t hitH, float s) {
    return {p.x, static_cast<float>(hitW / 4 + 20) * 4.0f * s, p.y, static_cast<float>(hitH / 4 + 20) * 4.0f * s};
}

}  // namespace bullet_rules
