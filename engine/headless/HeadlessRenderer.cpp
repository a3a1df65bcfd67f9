#include "engine/headless/HeadlessRenderer.h"

#include <array>

#include "engine/StandInLabels.h"
#include "engine/Texture2D.h"

namespace eng {

namespace {
// The record kind of each Kind, in its order.
constexpr std::array<const char*, 8> kKindNames = {
    "fillRect", "quad", "line", "text", "standIn", "skeletonStandIn", "clipPush", "clipPop",
};
}  // namespace

void HeadlessRenderer::beginFrame(const Size& visibleSize) {
    current_.draws.clear();
    current_.textCount = 0;
    frameSize_ = visibleSize;
}

void HeadlessRenderer::endFrame() {
    std::swap(last_, current_);
    lastRecordsBuilt_ = false;
    ++frames_;
}

HeadlessRenderer::Draw& HeadlessRenderer::add(Kind kind, const AffineTransform& world, const Rect& rect,
                                              const Color4B& color) {
    ++totalDraws_;
    Draw& d = current_.draws.emplace_back();
    d.kind = kind;
    d.world = world;
    d.rect = rect;
    d.color = color;
    return d;
}

uint32_t HeadlessRenderer::keep(const std::string& text) {
    if (text.empty()) return kNoText;
    std::vector<std::string>& texts = current_.texts;
    if (current_.textCount == texts.size()) {
        texts.push_back(text);
    } else {
        texts[current_.textCount].assign(text);  // reuses the buffer of an earlier frame
    }
    return static_cast<uint32_t>(current_.textCount++);
}

void HeadlessRenderer::fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) {
    add(Kind::FillRect, world, rect, color);
}

void HeadlessRenderer::drawQuad(const AffineTransform& world, const TexturedQuad& quad) {
    Draw& d = add(Kind::Quad, world, quad.dest, quad.color);
    if (quad.texture) {
        d.text = keep(quad.texture->getName());
        d.textureStandIn = quad.texture->isStandIn();
    }
    d.source = quad.source;
    d.sourceRotated = quad.sourceRotated;
    d.blend = quad.blend;
    d.flipX = quad.flipX;
    d.flipY = quad.flipY;
}

void HeadlessRenderer::drawLine(const AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                                const Color4B& color) {
    Draw& d = add(Kind::Line, world, Rect(), color);
    d.from = from;
    d.to = to;
    d.lineWidth = width;
}

void HeadlessRenderer::drawText(const AffineTransform& world, const TextRun& run) {
    Draw& d = add(Kind::Text, world, run.box, run.color);
    d.text = keep(run.text);
    d.fontName = keep(run.fontName);
    d.fontSize = run.fontSize;
    d.hAlign = run.hAlign;
    d.vAlign = run.vAlign;
    d.outlineColor = run.outlineColor;
    d.outlineWidth = run.outlineWidth;
}

HeadlessRenderer::Draw& HeadlessRenderer::addStandIn(Kind kind, const AffineTransform& world, const Rect& rect,
                                                     const StandInPaint& paint) {
    Draw& d = add(kind, world, rect, paint.fill);
    d.text = keep(paint.caption);
    d.role = paint.role;
    d.captionColor = paint.captionColor;
    d.outlineColor = paint.captionOutline;
    if (paint.borderPixels > 0) d.border = paint.border;
    return d;
}

void HeadlessRenderer::drawStandIn(const AffineTransform& world, const Rect& rect, const StandInPaint& paint) {
    addStandIn(Kind::StandIn, world, rect, paint);
    // Off-centre words are text on the shape, looked at like any other.
    auto addLabels = [&] {
        if (paint.captionColor.a == 0) return;
        for (const StandInPaint::Label& label : paint.labels) drawText(world, standInLabelRun(paint, label, rect));
    };
    if (paint.band.a == 0) {
        addLabels();
        return;
    }
    // The band is a plain panel of its own over the shape.
    StandInPaint band;
    band.role = StandInRole::Panel;
    band.fill = paint.band;
    const Rect strip(rect.getMinX(), rect.getMinY() + rect.size.height * paint.bandFrom, rect.size.width,
                     rect.size.height * (paint.bandTo - paint.bandFrom));
    addStandIn(Kind::StandIn, world, strip, band);
    addLabels();
}

void HeadlessRenderer::drawSkeletonStandIn(const AffineTransform& world, const Rect& rect,
                                           const SkeletonStandInPaint& paint) {
    Draw& d = addStandIn(Kind::SkeletonStandIn, world, rect, paint.shape);
    if (!paint.figure) return;
    d.figure = true;
    d.color = paint.body;
    d.name = keep(paint.name);
    d.motion = keep(paint.motion);
}

void HeadlessRenderer::pushClip(const AffineTransform& world, const Rect& rect) {
    add(Kind::ClipPush, world, rect, Color4B());
}

void HeadlessRenderer::popClip() { add(Kind::ClipPop, AffineTransform(), Rect(), Color4B()); }

HeadlessRenderer::DrawRecord HeadlessRenderer::expand(const Draw& d) const {
    auto text = [this](uint32_t index) { return index == kNoText ? std::string() : last_.texts[index]; };
    DrawRecord r;
    static_cast<DrawFields&>(r) = d;
    r.kind = kKindNames[static_cast<std::size_t>(d.kind)];
    r.text = text(d.text);
    r.fontName = text(d.fontName);
    r.name = text(d.name);
    r.motion = text(d.motion);
    return r;
}

const std::vector<HeadlessRenderer::DrawRecord>& HeadlessRenderer::lastFrame() const {
    if (!lastRecordsBuilt_) {
        lastRecords_.clear();
        lastRecords_.reserve(last_.draws.size());
        for (const Draw& d : last_.draws) lastRecords_.push_back(expand(d));
        lastRecordsBuilt_ = true;
    }
    return lastRecords_;
}

std::vector<HeadlessRenderer::DrawRecord> HeadlessRenderer::lastFrameOf(const std::string& kind) const {
    std::vector<DrawRecord> out;
    for (const Draw& d : last_.draws) {
        if (kind == kKindNames[static_cast<std::size_t>(d.kind)]) out.push_back(expand(d));
    }
    return out;
}

}  // namespace eng
