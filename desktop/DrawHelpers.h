#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Color4B.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

// Small pieces the desktop renderer's files share: colours in SDL's form and outlines of
// shapes as node-space polygons.
namespace draw {

inline SDL_Color sdlColor(const eng::Color4B& c) { return {c.r, c.g, c.b, c.a}; }

inline eng::Color4B withAlpha(const eng::Color4B& c, uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// The box around points, grown point by point (empty: low above high).
struct Extent {
    eng::Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    void add(const eng::Vec2& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
};

// Bottom-left, bottom-right, top-right, top-left.
inline std::array<eng::Vec2, 4> corners(const eng::Rect& r) {
    return {eng::Vec2(r.getMinX(), r.getMinY()), eng::Vec2(r.getMaxX(), r.getMinY()),
            eng::Vec2(r.getMaxX(), r.getMaxY()), eng::Vec2(r.getMinX(), r.getMaxY())};
}

// A rounded rectangle as a convex polygon, corners of `radius` in a few steps each.
std::vector<eng::Vec2> roundedRect(const eng::Rect& r, float radius);

}  // namespace draw
