#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/BlendFunc.h"
#include "engine/Color4B.h"
#include "engine/Rect.h"
#include "engine/Size.h"
#include "engine/StandInPaint.h"
#include "engine/TextAlignment.h"
#include "engine/Vec2.h"

namespace eng {

class Texture2D;

// A picture, or part of one, drawn into a rectangle.
struct TexturedQuad {
    const Texture2D* texture = nullptr;  // null: a plain quad of the colour
    Rect source;                         // in texture pixels, origin top-left, y down
    // The region lies turned 90 degrees clockwise in the texture (a packed sheet): it then
    // spans source.size.height across and source.size.width down from source.origin.
    bool sourceRotated = false;
    Rect dest;                           // in node space
    Color4B color = Color4B::WHITE;      // tint and opacity
    BlendFunc blend = BlendFunc::NORMAL;
    bool flipX = false;
    bool flipY = false;
};

// Where one of many quads of one look goes (a particle): its transform, rectangle and colour.
struct QuadPlacement {
    AffineTransform world;
    Rect dest;
    Color4B color;
};

// Fills in where each quad of a batch goes (see Renderer::placeQuads).
class QuadPlacer {
public:
    virtual void place(std::span<QuadPlacement> into) const = 0;

protected:
    ~QuadPlacer() = default;
};

// A QuadPlacer that hands the room to `fill`.
template <class Fill>
class QuadPlacerOf final : public QuadPlacer {
public:
    explicit QuadPlacerOf(Fill fill) : fill_(std::move(fill)) {}
    void place(std::span<QuadPlacement> into) const override { fill_(into); }

private:
    Fill fill_;
};

// Text that the backend lays out, measures and draws with a system font.
struct TextRun {
    std::string text;      // UTF-8; "\n" breaks lines
    std::string fontName;  // "Arial"; empty means the backend's default font
    float fontSize = 0.0f;
    Color4B color = Color4B::WHITE;
    // In node space; the lines are aligned inside it. Labels break lines themselves (with the
    // installed TextMetrics), so a backend wraps only a line that still overflows the width.
    Rect box;
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    Color4B outlineColor = Color4B::BLACK;
    float outlineWidth = 0.0f;  // 0: no outline
};

// What a backend draws with. The scene walk (Node::visit) calls beginFrame, then each
// node's draw(), then endFrame. Drawing primitives take the node's world transform and
// geometry in node space (y up).
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Size& visibleSize) = 0;
    virtual void endFrame() = 0;

    // Fills a node-space rectangle with a colour (colour layers, fades).
    virtual void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) = 0;
    virtual void drawQuad(const AffineTransform& world, const TexturedQuad& quad) = 0;
    // Quads that share `look` but for their placements, in order: the same as a drawQuad each.
    virtual void drawQuads(const TexturedQuad& look, std::span<const QuadPlacement> placements) {
        TexturedQuad quad = look;
        for (const QuadPlacement& p : placements) {
            quad.dest = p.dest;
            quad.color = p.color;
            drawQuad(p.world, quad);
        }
    }
    // `count` quads of `look` whose placements `placer` fills in, once, where the backend keeps
    // them, so they need not be copied there: the same as drawQuads with what it filled in.
    virtual void placeQuads(const TexturedQuad& look, std::size_t count, const QuadPlacer& placer) {
        placed_.resize(count);
        placer.place(placed_);
        drawQuads(look, placed_);
    }
    virtual void drawLine(const AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                          const Color4B& color) = 0;
    virtual void drawText(const AffineTransform& world, const TextRun& run) = 0;
    // A missing picture in the rect, painted as the engine worked it out.
    virtual void drawStandIn(const AffineTransform& world, const Rect& rect, const StandInPaint& paint) = 0;
    // A missing skeleton in the rect: its shape, or a figure standing on the rect's bottom.
    virtual void drawSkeletonStandIn(const AffineTransform& world, const Rect& rect,
                                     const SkeletonStandInPaint& paint) = 0;
    // Until the matching popClip, drawing is limited to the rectangle (nested clips intersect).
    virtual void pushClip(const AffineTransform& world, const Rect& rect) = 0;
    virtual void popClip() = 0;

private:
    std::vector<QuadPlacement> placed_;  // placeQuads' room in a backend that keeps none of its own
};

}  // namespace eng
