#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

// A renderer that draws nothing: it counts frames and records the primitives of the
// last frame so tests can see what would be on screen. Each draw is kept compact (its
// kind as a number, its texts copied into one character buffer reused from frame to frame,
// only the fields its kind uses written over an earlier frame's draw, a batch of quads as its
// look once and its placements filled in where the frame keeps them); the records with their strings and the other
// fields' defaults are built when the last frame is read.
class HeadlessRenderer final : public Renderer {
public:
    // What a primitive draws, without its texts. Fields a primitive does not use keep
    // their defaults.
    struct DrawFields {
        AffineTransform world;
        Rect rect;      // destination rect, text box, stand-in rect or clip rect
        Color4B color;  // fill, tint or text colour; a stand-in's fill, a skeleton figure's body
        // quad
        Rect source;
        bool sourceRotated = false;
        BlendFunc blend;
        bool flipX = false;
        bool flipY = false;
        bool textureStandIn = false;
        // line
        Vec2 from;
        Vec2 to;
        float lineWidth = 0.0f;
        // text
        float fontSize = 0.0f;
        TextHAlignment hAlign = TextHAlignment::Left;
        TextVAlignment vAlign = TextVAlignment::Top;
        Color4B outlineColor;
        float outlineWidth = 0.0f;
        // stand-ins: `outlineColor` is the caption's outline
        StandInRole role = StandInRole::Plain;
        Color4B captionColor;
        Color4B border{0, 0, 0, 0};  // alpha 0: no border line
        bool figure = false;  // a skeleton drawn as a figure
    };
    // One primitive.
    struct DrawRecord : DrawFields {
        std::string kind;  // "fillRect", "quad", "line", "text", "standIn", "skeletonStandIn", "clipPush", "clipPop"
        std::string text;  // text of a run, caption of a stand-in, texture name of a quad
        std::string fontName;
        std::string name;    // a figure's name
        std::string motion;  // a figure's animation
    };

    void beginFrame(const Size& visibleSize) override;
    void endFrame() override;
    void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) override;
    void drawQuad(const AffineTransform& world, const TexturedQuad& quad) override;
    void drawQuads(const TexturedQuad& look, std::span<const QuadPlacement> placements) override;
    void placeQuads(const TexturedQuad& look, std::size_t count, const QuadPlacer& placer) override;
    void drawLine(const AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                  const Color4B& color) override;
    void drawText(const AffineTransform& world, const TextRun& run) override;
    void drawStandIn(const AffineTransform& world, const Rect& rect, const StandInPaint& paint) override;
    void drawSkeletonStandIn(const AffineTransform& world, const Rect& rect, const SkeletonStandInPaint& paint) override;
    void pushClip(const AffineTransform& world, const Rect& rect) override;
    void popClip() override;

    // The last frame's records, built on the first read after the frame.
    const std::vector<DrawRecord>& lastFrame() const;
    // The records of the last frame of one kind, in drawing order.
    std::vector<DrawRecord> lastFrameOf(const std::string& kind) const;
    uint64_t frameCount() const { return frames_; }
    uint64_t totalDraws() const { return totalDraws_; }
    const Size& frameSize() const { return frameSize_; }

private:
    // QuadBatch: quads of one look, recorded as a "quad" each.
    enum class Kind : uint8_t { FillRect, Quad, Line, Text, StandIn, SkeletonStandIn, ClipPush, ClipPop, QuadBatch };
    // A text of the frame: where it lies in the frame's characters (size 0: empty).
    struct TextRef {
        uint32_t at = 0;
        uint32_t size = 0;
    };
    // A DrawRecord with its strings in the frame's characters.
    struct Draw : DrawFields {
        Kind kind;
        TextRef text;
        TextRef fontName;
        TextRef name;
        TextRef motion;
        // a batch: its placements in the frame's
        uint32_t firstPlacement = 0;
        uint32_t placementCount = 0;
    };
    struct Frame {
        std::vector<Draw> draws;  // the first drawCount are this frame's
        std::size_t drawCount = 0;
        std::vector<char> chars;  // the first charCount are this frame's texts, one after another
        std::size_t charCount = 0;
        std::vector<QuadPlacement> placements;  // the first placementCount are the placements of this frame's batches
        std::size_t placementCount = 0;
    };
    Draw& add(Kind kind, const AffineTransform& world, const Rect& rect, const Color4B& color);
    TextRef keep(const std::string& text);
    // The rare halves of add and keep, out of line so the common halves stay small: a frame
    // with more draws or characters than any before it.
    void addDrawSlot();
    void growChars(std::size_t more);
    // A quad's fields but its place, tint and picture's name.
    static void setQuadLook(Draw& d, const TexturedQuad& quad, TextRef textureName);
    DrawRecord expand(const Draw& draw) const;
    // Appends the records of one draw (a batch gives one a quad).
    void expandInto(const Draw& draw, std::vector<DrawRecord>& out) const;
    // A stand-in's shape and caption.
    Draw& addStandIn(Kind kind, const AffineTransform& world, const Rect& rect, const StandInPaint& paint);
    // A stand-in's rarer parts, out of line: its band and its off-centre words.
    void drawStandInBandAndLabels(const AffineTransform& world, const Rect& rect, const StandInPaint& paint);

    Frame current_;
    Frame last_;
    mutable std::vector<DrawRecord> lastRecords_;
    mutable bool lastRecordsBuilt_ = false;
    uint64_t frames_ = 0;
    uint64_t totalDraws_ = 0;
    Size frameSize_;
};

}  // namespace eng
