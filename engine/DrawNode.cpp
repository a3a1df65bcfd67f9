/*
 * Records shapes in a list and replays them to the renderer on each draw, in the order they were
 * added, so later ones land on top. Outlines and lines all go through drawSegment; colours stay as
 * floats until draw, where the node's current opacity is applied.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace eng {

namespace {
Color4B toColor4B(const Color4F& c, uint8_t opacity) {
    // Clamps, then rounds to nearest: 0.5 becomes 128. Alpha is then scaled by opacity with the
    // fraction dropped, so 128 at opacity 128 gives 64.
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color4B(channel(c.r), channel(c.g), channel(c.b), static_cast<uint8_t>(channel(c.a) * opacity / 255));
}
}  // namespace

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    shapes_.push_back({true, origin, destination, 0, color});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corner1(destination.x, origin.y);
    const Vec2 corner2(origin.x, destination.y);
    drawLine(origin, corner1, color);
    drawLine(corner1, destination, color);
    drawLine(destination, corner2, color);
    drawLine(corner2, origin, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) { drawSegment(from, to, 0.5f, color); }

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // A negative radius counts as 0; drawLine's 0.5 gives width 1.
    shapes_.push_back({false, from, to, std::max(0.0f, radius * 2), color});
}

void DrawNode::clear() { shapes_.clear(); }

Rect DrawNode::getShapesBounds() const {
    if (shapes_.empty()) return Rect::ZERO;
    float minX = shapes_[0].a.x, maxX = minX, minY = shapes_[0].a.y, maxY = minY;
    for (const Shape& s : shapes_) {
        // Half the width is added on both axes whatever the line's direction: (0,0) to (10,0) at
        // width 2 gives origin (-1,-1), size 12 by 2. Filled shapes have width 0.
        const float half = s.width * 0.5f;
        minX = std::min({minX, s.a.x - half, s.b.x - half});
        maxX = std::max({maxX, s.a.x + half, s.b.x + half});
        minY = std::min({minY, s.a.y - half, s.b.y - half});
        maxY = std::max({maxY, s.a.y + half, s.b.y + half});
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world) {
    const uint8_t opacity = getDisplayedOpacity();
    for (const Shape& s : shapes_) {
        const Color4B color = toColor4B(s.color, opacity);
        if (s.filled) {
            // Sorts the corners: (10,5) and (2,9) give origin (2,5), size 8 by 4.
            const Rect rect(std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::abs(s.b.x - s.a.x),
                            std::abs(s.b.y - s.a.y));
            renderer.fillRect(world, rect, color);
        } else {
            renderer.drawLine(world, s.a, s.b, s.width, color);
        }
    }
}

}  // namespace eng
