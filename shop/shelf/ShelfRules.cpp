/*
 * Pure arithmetic for a horizontal row of tiles, with lengths in design units multiplied by the
 * screen scale s. The extent that follows from the tile count goes into limitsOf, and frameStep
 * bends the row back towards those limits. Nothing is stored here, so the caller carries the
 * Scroll from one frame to the next.
 */
#include "shop/shelf/ShelfRules.h"

#include <cmath>

namespace shelf_rules {

eng::Vec2 tilePosition(int index, float s, float h) {
    return {(kTileStep * static_cast<float>(index) + kFirstTileX) * s, h / 2 - 40 * s};
}

int32_t scrollExtentOf(int tiles, float s) {
    if (tiles < 2) return 0;
    return static_cast<int32_t>(s * kTileStep * static_cast<float>(tiles - 1));
}

Layout layoutOf(int aspectClass) { return aspectClass == 1 ? Layout{164, -16} : Layout{180, 0}; }

Limits limitsOf(const Layout& layout, int32_t scrollExtent, float width, float s) {
    // With s 1, width 1920, five tiles and the default layout, lo is 1920 - 2240 - 720 = -1040,
    // which puts the last tile's centre at 2600 - 1040 = 1560.
    return {width - static_cast<float>(scrollExtent) - static_cast<float>(layout.endMargin) * 4 * s,
            static_cast<float>(layout.startShift) * 4 * s};
}

Scroll frameStep(Scroll now, int32_t scrollExtent, const Limits& limits, float s) {
    if (now.speed == 0) return now;
    float x = now.x + static_cast<float>(now.speed);
    if (scrollExtent > 0) {
        if (x < limits.lo) x -= (x - limits.lo) / 2;
        if (x > limits.hi) x -= (x - limits.hi) / 2;
    }
    int32_t speed = now.speed;
    const float fast = 40 * s;
    if (static_cast<float>(speed) > fast || static_cast<float>(speed) < -fast) {
        // Whole-number division: with s 1, a speed of 100 goes to 67, 45 and 30, then the other
        // branch takes one a frame and lands exactly on 0.
        speed += -speed / 3;
    } else {
        speed += speed > 0 ? -1 : 1;
    }
    return {x, speed};
}

Move classifyMove(eng::Vec2 d, float touchY, float h, float s) {
    // Tested before the band, so a tiny move outside it is still a tremor.
    if (std::fabs(d.x) < 4 * s && std::fabs(d.y) < 4 * s) return Move::Tremor;
    const bool inBand = touchY > h / 2 - 440 * s && touchY < h / 2 + 372 * s;
    if (!inBand || d.x == 0) return Move::Ignored;
    return Move::Drag;
}

bool isInsideTile(eng::Vec2 c, eng::Vec2 p, float s) {
    const float a = static_cast<float>(static_cast<int32_t>(240 * s));
    const float b = static_cast<float>(static_cast<int32_t>(376 * s));
    return c.x - a <= p.x && p.x <= c.x + a && c.y - 1.2f * b <= p.y && p.y <= c.y + 0.9f * b;
}

}  // namespace shelf_rules
