/*
 * Stores a rectangle as origin and size and derives its edges and centres on each call, so the
 * tests built on them assume a width and height that are not negative.
 */
#pragma once

#include <algorithm>

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace eng {

// An axis-aligned rectangle: its bottom-left origin and its size.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    // Edges included, so a touch on the border of a button hits it.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True unless a gap separates the two on some axis; touching counts, so (0,0,10,10) meets
    // (10,0,5,5) because 10 < 10 is false.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const = default;

    static const Rect ZERO;
};

// Defined out here because Rect is still incomplete inside its own body, where a constexpr member
// of its type cannot be initialised.
inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace eng
