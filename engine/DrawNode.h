#pragma once

#include <vector>

#include "engine/Color4F.h"
#include "engine/Node.h"

namespace eng {

// Shapes drawn by code: filled rectangles and lines, in node space, kept until clear().
// Its opacity multiplies the shapes' alpha. Also the usual stencil of a ClippingNode.
class DrawNode final : public Node {
public:
    static DrawNode* create();
    DrawNode(const DrawNode&) = delete;
    DrawNode& operator=(const DrawNode&) = delete;
    DrawNode() = default;

    // Corners in any order.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // The outline of a rectangle, lines of width 1.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A line as thick as twice the radius.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear();

    // The rectangle around every shape, in node space (ZERO when there is none).
    Rect getShapesBounds() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    struct Shape {
        bool filled;
        Vec2 a;  // rect origin, or line start
        Vec2 b;  // rect opposite corner, or line end
        float width;
        Color4F color;
    };
    std::vector<Shape> shapes_;
};

}  // namespace eng
