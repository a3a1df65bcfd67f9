#include "engine/headless/HeadlessRenderer.h"

#include "engine/Texture2D.h"

namespace eng {

namespace {
HeadlessRenderer::DrawRecord makeRecord(const char* kind, const AffineTransform& world, const Rect& rect,
                                        const Color4B& color, const std::string& text = {}) {
    HeadlessRenderer::DrawRecord r;
    r.kind = kind;
    r.world = world;
    r.rect = rect;
    r.color = color;
    r.text = text;
    return r;
}
}  // namespace

void HeadlessRenderer::beginFrame(const Size& visibleSize) {
    current_.clear();
    frameSize_ = visibleSize;
}

void HeadlessRenderer::endFrame() {
    lastFrame_.swap(current_);
    ++frames_;
}

void HeadlessRenderer::fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) {
    record(makeRecord("fillRect", world, rect, color));
}

void HeadlessRenderer::drawQuad(const AffineTransform& world, const TexturedQuad& quad) {
    DrawRecord r = makeRecord("quad", world, quad.dest, quad.color);
    if (quad.texture) {
        r.text = quad.texture->getName();
        r.textureStandIn = quad.texture->isStandIn();
    }
    r.source = quad.source;
    r.sourceRotated = quad.sourceRotated;
    r.blend = quad.blend;
    r.flipX = quad.flipX;
    r.flipY = quad.flipY;
    record(std::move(r));
}

void HeadlessRenderer::drawLine(const AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                                const Color4B& color) {
    DrawRecord r = makeRecord("line", world, Rect(), color);
    r.from = from;
    r.to = to;
    r.lineWidth = width;
    record(std::move(r));
}

void HeadlessRenderer::drawText(const AffineTransform& world, const TextRun& run) {
    DrawRecord r = makeRecord("text", world, run.box, run.color, run.text);
    r.fontName = run.fontName;
    r.fontSize = run.fontSize;
    r.hAlign = run.hAlign;
    r.vAlign = run.vAlign;
    r.outlineColor = run.outlineColor;
    r.outlineWidth = run.outlineWidth;
    record(std::move(r));
}

void HeadlessRenderer::drawStandIn(const AffineTransform& world, const Rect& rect, const Color4B& tint,
                                   const std::string& caption) {
    record(makeRecord("standIn", world, rect, tint, caption));
}

void HeadlessRenderer::drawSkeletonStandIn(const AffineTransform& world, const Rect& rect, const Color4B& tint,
                                           const std::string& caption) {
    record(makeRecord("skeletonStandIn", world, rect, tint, caption));
}

void HeadlessRenderer::pushClip(const AffineTransform& world, const Rect& rect) {
    record(makeRecord("clipPush", world, rect, Color4B()));
}

void HeadlessRenderer::popClip() { record(makeRecord("clipPop", AffineTransform(), Rect(), Color4B())); }

void HeadlessRenderer::record(DrawRecord draw) {
    current_.push_back(std::move(draw));
    ++totalDraws_;
}

std::vector<HeadlessRenderer::DrawRecord> HeadlessRenderer::lastFrameOf(const std::string& kind) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : lastFrame_) {
        if (r.kind == kind) out.push_back(r);
    }
    return out;
}

}  // namespace eng
