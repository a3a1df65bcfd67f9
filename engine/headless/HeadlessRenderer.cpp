/*
 * Records a frame's draw calls as compact entries and expands them into full records only when
 * someone asks. Entries, text characters and quad placements fill three buffers of current_, each
 * with its own used count, and entries point to text and placements by offset. endFrame swaps
 * current_ with last_, which the reading methods use. Slots are reused without clearing, so a draw
 * method must set every field that expand reads for its kind.
 */
#include "engine/headless/HeadlessRenderer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/StandInLabels.h"
#include "engine/Texture2D.h"

namespace eng {

namespace {
// The record kind of each Kind, in its order.
constexpr std::array<const char*, 9> kKindNames = {
    "fillRect", "quad", "line", "text", "standIn", "skeletonStandIn", "clipPush", "clipPop", "quad",
};
}  // namespace

void HeadlessRenderer::beginFrame(const Size& visibleSize) {
    // Only the counts go back to zero; the buffers keep their size, so a frame no larger than
    // earlier ones in the same buffers needs no new memory.
    current_.drawCount = 0;
    current_.charCount = 0;
    current_.placementCount = 0;
    frameSize_ = visibleSize;
}

void HeadlessRenderer::endFrame() {
    // The older frame's buffers become the storage of the next one.
    std::swap(last_, current_);
    lastRecordsBuilt_ = false;
    ++frames_;
}

void HeadlessRenderer::addDrawSlot() { current_.draws.emplace_back(); }

// The slot returned still holds the other fields of its last use. The reference lasts until the
// next add, which may move the entries.
inline HeadlessRenderer::Draw& HeadlessRenderer::add(Kind kind, const AffineTransform& world, const Rect& rect,
                                                     const Color4B& color) {
    ++totalDraws_;
    if (current_.drawCount == current_.draws.size()) addDrawSlot();
    Draw& d = current_.draws[current_.drawCount++];
    d.kind = kind;
    d.world = world;
    d.rect = rect;
    d.color = color;
    return d;
}

void HeadlessRenderer::growChars(std::size_t more) {
    std::vector<char>& chars = current_.chars;
    // At least doubles, with room to spare: 10 characters into an empty buffer make it 4106 long,
    // and 20 more after 4100 used make it 8216.
    chars.resize(std::max(chars.size() * 2, current_.charCount + more + 4096));
}

inline HeadlessRenderer::TextRef HeadlessRenderer::keep(const std::string& text) {
    const std::size_t size = text.size();
    // A reference of size 0 is read back as an empty string without touching the buffer.
    if (size == 0) return {};
    if (current_.charCount + size > current_.chars.size()) growChars(size);
    std::memcpy(current_.chars.data() + current_.charCount, text.data(), size);
    // An offset stays right when growChars moves the characters; a pointer would not.
    const TextRef ref{static_cast<uint32_t>(current_.charCount), static_cast<uint32_t>(size)};
    current_.charCount += size;
    return ref;
}

void HeadlessRenderer::fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) {
    add(Kind::FillRect, world, rect, color);
}

void HeadlessRenderer::setQuadLook(Draw& d, const TexturedQuad& quad, TextRef textureName) {
    d.text = textureName;
    d.textureStandIn = quad.texture && quad.texture->isStandIn();
    d.source = quad.source;
    d.sourceRotated = quad.sourceRotated;
    d.blend = quad.blend;
    d.flipX = quad.flipX;
    d.flipY = quad.flipY;
}

void HeadlessRenderer::drawQuad(const AffineTransform& world, const TexturedQuad& quad) {
    const TextRef name = quad.texture ? keep(quad.texture->getName()) : TextRef();
    setQuadLook(add(Kind::Quad, world, quad.dest, quad.color), quad, name);
}

void HeadlessRenderer::drawQuads(const TexturedQuad& look, std::span<const QuadPlacement> placements) {
    // Ready placements take the same path as placed ones, through a placer that just copies them.
    placeQuads(look, placements.size(), QuadPlacerOf([placements](std::span<QuadPlacement> into) {
                   std::copy(placements.begin(), placements.end(), into.begin());
               }));
}

void HeadlessRenderer::placeQuads(const TexturedQuad& look, std::size_t count, const QuadPlacer& placer) {
    // An empty batch leaves no entry, and the count - 1 below cannot wrap around.
    if (count == 0) return;
    // One draw holds the look; the placements go after the frame's earlier ones.
    const TextRef name = look.texture ? keep(look.texture->getName()) : TextRef();
    // The transform, rectangle and colour are left at defaults here, as expandInto takes them from
    // each placement.
    Draw& d = add(Kind::QuadBatch, AffineTransform(), Rect(), Color4B());
    setQuadLook(d, look, name);
    std::vector<QuadPlacement>& kept = current_.placements;
    const std::size_t first = current_.placementCount;
    if (first + count > kept.size()) kept.resize(first + count);
    // The placer writes straight into the frame's buffer and has to fill all the entries, because
    // reused ones still hold placements of an earlier frame.
    placer.place(std::span<QuadPlacement>(kept.data() + first, count));
    current_.placementCount += count;
    d.firstPlacement = static_cast<uint32_t>(first);
    d.placementCount = static_cast<uint32_t>(count);
    totalDraws_ += count - 1;  // add counted the batch as one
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

inline HeadlessRenderer::Draw& HeadlessRenderer::addStandIn(Kind kind, const AffineTransform& world, const Rect& rect,
                                                            const StandInPaint& paint) {
    Draw& d = add(kind, world, rect, paint.fill);
    d.text = keep(paint.caption);
    d.role = paint.role;
    d.captionColor = paint.captionColor;
    d.outlineColor = paint.captionOutline;
    d.border = paint.borderPixels > 0 ? paint.border : Color4B{0, 0, 0, 0};  // no border line
    return d;
}

void HeadlessRenderer::drawStandIn(const AffineTransform& world, const Rect& rect, const StandInPaint& paint) {
    addStandIn(Kind::StandIn, world, rect, paint);
    // Most stand-ins are their shape and caption alone.
    if (paint.band.a != 0 || (paint.captionColor.a != 0 && !paint.labels.empty())) drawStandInBandAndLabels(world, rect, paint);
}

// Each part is an entry of its own after the shape: a band and two visible labels add three.
void HeadlessRenderer::drawStandInBandAndLabels(const AffineTransform& world, const Rect& rect, const StandInPaint& paint) {
    if (paint.band.a != 0) {
        // The band is a plain panel of its own over the shape.
        StandInPaint band;
        band.role = StandInRole::Panel;
        band.fill = paint.band;
        // bandFrom and bandTo are fractions of the height: 0.25 to 0.5 of a rectangle at y 100, 40
        // high, gives a strip at y 110, 10 high.
        const Rect strip(rect.getMinX(), rect.getMinY() + rect.size.height * paint.bandFrom, rect.size.width,
                         rect.size.height * (paint.bandTo - paint.bandFrom));
        addStandIn(Kind::StandIn, world, strip, band);
    }
    // Off-centre words are text on the shape, looked at like any other.
    if (paint.captionColor.a == 0) return;
    for (const StandInPaint::Label& label : paint.labels) drawText(world, standInLabelRun(paint, label, rect));
}

void HeadlessRenderer::drawSkeletonStandIn(const AffineTransform& world, const Rect& rect,
                                           const SkeletonStandInPaint& paint) {
    Draw& d = addStandIn(Kind::SkeletonStandIn, world, rect, paint.shape);
    d.figure = paint.figure;
    // Cleared first, since without a figure the method returns early and expand would read
    // references left from the slot's last use.
    d.name = TextRef();
    d.motion = TextRef();
    if (!paint.figure) return;
    // Replaces the fill colour that addStandIn stored.
    d.color = paint.body;
    d.name = keep(paint.name);
    d.motion = keep(paint.motion);
}

// Clips are entries in the draw order and cut nothing: what is drawn between a push and its pop is
// recorded in full.
void HeadlessRenderer::pushClip(const AffineTransform& world, const Rect& rect) {
    add(Kind::ClipPush, world, rect, Color4B());
}

void HeadlessRenderer::popClip() { add(Kind::ClipPop, AffineTransform(), Rect(), Color4B()); }

// Text offsets are resolved in last_, so `d` must be an entry of last_; one from current_ would
// read another frame's characters.
HeadlessRenderer::DrawRecord HeadlessRenderer::expand(const Draw& d) const {
    auto text = [this](TextRef ref) {
        return ref.size == 0 ? std::string() : std::string(last_.chars.data() + ref.at, ref.size);
    };
    DrawRecord r;
    // A batch has the name "quad" too, so readers see no difference between batched and single
    // quads.
    r.kind = kKindNames[static_cast<std::size_t>(d.kind)];
    r.world = d.world;
    r.rect = d.rect;
    r.color = d.color;
    switch (d.kind) {
        case Kind::Quad:
        case Kind::QuadBatch:
            r.text = text(d.text);
            r.textureStandIn = d.textureStandIn;
            r.source = d.source;
            r.sourceRotated = d.sourceRotated;
            r.blend = d.blend;
            r.flipX = d.flipX;
            r.flipY = d.flipY;
            break;
        case Kind::Line:
            r.from = d.from;
            r.to = d.to;
            r.lineWidth = d.lineWidth;
            break;
        case Kind::Text:
            r.text = text(d.text);
            r.fontName = text(d.fontName);
            r.fontSize = d.fontSize;
            r.hAlign = d.hAlign;
            r.vAlign = d.vAlign;
            r.outlineColor = d.outlineColor;
            r.outlineWidth = d.outlineWidth;
            break;
        case Kind::SkeletonStandIn:
            r.figure = d.figure;
            r.name = text(d.name);
            r.motion = text(d.motion);
            [[fallthrough]];
        case Kind::StandIn:
            r.text = text(d.text);
            r.role = d.role;
            r.captionColor = d.captionColor;
            r.outlineColor = d.outlineColor;
            r.border = d.border;
            break;
        case Kind::FillRect:
        case Kind::ClipPush:
        case Kind::ClipPop: break;
    }
    return r;
}

void HeadlessRenderer::expandInto(const Draw& d, std::vector<DrawRecord>& out) const {
    if (d.kind != Kind::QuadBatch) {
        out.push_back(expand(d));
        return;
    }
    // The shared look, with its texture name, is expanded once; the loop changes only what differs
    // per placement and stores a copy.
    DrawRecord quad = expand(d);
    for (uint32_t i = 0; i < d.placementCount; ++i) {
        const QuadPlacement& p = last_.placements[d.firstPlacement + i];
        quad.world = p.world;
        quad.rect = p.dest;
        quad.color = p.color;
        out.push_back(quad);
    }
}

// Built on the first call after a frame ends and kept until the next endFrame. The reference is to
// that one list, so comparing two frames needs a copy of the first.
const std::vector<HeadlessRenderer::DrawRecord>& HeadlessRenderer::lastFrame() const {
    if (!lastRecordsBuilt_) {
        lastRecords_.clear();
        // Enough for all records, as a batch counts once itself and once per placement: three
        // single draws and a batch of 5 reserve 9 for 8 records.
        lastRecords_.reserve(last_.drawCount + last_.placementCount);
        for (std::size_t i = 0; i < last_.drawCount; ++i) expandInto(last_.draws[i], lastRecords_);
        lastRecordsBuilt_ = true;
    }
    return lastRecords_;
}

// Expands only the matching entries into a list of the caller's own and leaves the kept one alone.
// An unknown kind gives an empty list.
std::vector<HeadlessRenderer::DrawRecord> HeadlessRenderer::lastFrameOf(const std::string& kind) const {
    std::vector<DrawRecord> out;
    for (std::size_t i = 0; i < last_.drawCount; ++i) {
        const Draw& d = last_.draws[i];
        if (kind == kKindNames[static_cast<std::size_t>(d.kind)]) expandInto(d, out);
    }
    return out;
}

}  // namespace eng
