#pragma once

#include <cstdint>

#include "engine/Vec2.h"

// The shelf's row without any node: where tiles stand, how far the row scrolls, one frame of
// the scroll with its damping and overshoot, and what a moving touch counts as.
namespace shelf_rules {

inline constexpr float kTileStep = 560;
inline constexpr float kFirstTileX = 360;

// Tile i of the row, s the screen scale, h the visible height.
eng::Vec2 tilePosition(int index, float s, float h);
// int(560 x s x (tiles - 1)); 0 for a row of one tile or none.
int32_t scrollExtentOf(int tiles, float s);

struct Layout {
    int32_t endMargin = 180;  // 164 for aspect class 1
    int32_t startShift = 0;   // -16 for aspect class 1
};
Layout layoutOf(int aspectClass);

// The row's x at rest and at most, and the least x (the last tile's centre 360 s in from the right).
struct Limits {
    float lo = 0;
    float hi = 0;
};
Limits limitsOf(const Layout& layout, int32_t scrollExtent, float width, float s);

struct Scroll {
    float x = 0;
    int32_t speed = 0;
};
// One frame: the row moves by the speed, an overshoot past a limit is halved, and the speed
// loses a third while above 40 s points a frame, then one point a frame down to 0.
Scroll frameStep(Scroll now, int32_t scrollExtent, const Limits& limits, float s);

enum class Move { Tremor, Ignored, Drag };
// A move of d while more than two tiles stand: under 4 s on both axes a tremor that keeps the
// tap; outside the band around the row, or without horizontal motion, ignored; else a drag.
Move classifyMove(eng::Vec2 d, float touchY, float h, float s);

// A tile's touch box around its centre c.
bool isInsideTile(eng::Vec2 c, eng::Vec2 p, float s);

}  // namespace shelf_rules
