/*
 * Draws the engine's shapes and textured quads through SDL's 2D renderer and, where the output's
 * pixels can be written directly, lays large fills on that canvas itself. beginFrame() comes
 * first: it fits the world into the output, sets worldToPixels_ and finds the canvas. Draws then
 * convert to pixels, skip what is clipped away and make the ground beneath ready before they
 * paint; endFrame() settles what is still pending. Fills held in pending_ and commands queued in
 * SDL both wait, so each must be brought out before something is drawn over it by the other route.
 */
#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "desktop/DrawHelpers.h"
#include "desktop/Letterbox.h"
#include "desktop/PixelBlend.h"
#include "desktop/PixelSpans.h"
#include "engine/BlendFunc.h"
#include "engine/Texture2D.h"

namespace {

using draw::corners;
using draw::sdlColor;
using eng::Color4B;
using eng::Rect;
using eng::Vec2;

// The first matching rule wins, so a destination factor of One is additive whatever the source
// factor is. Pairs that match no rule get ordinary alpha blending.
SDL_BlendMode blendModeOf(const eng::BlendFunc& blend) {
    using F = eng::BlendFunc::Factor;
    if (blend.dst == F::One) return SDL_BLENDMODE_ADD;                               // source alpha / one
    if (blend.src == F::DstColor && blend.dst == F::OneMinusSrcAlpha) return SDL_BLENDMODE_MUL;
    if (blend.src == F::One && blend.dst == F::Zero) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath, SDL_Surface* canvas)
    : renderer_(renderer), textures_(renderer), fonts_(std::move(fontPath)), texts_(renderer, fonts_), givenCanvas_(canvas) {}

// Gives the surface whose pixels may be written directly, or null when all drawing must go through
// SDL. A canvas handed to the constructor comes first; otherwise only a software renderer has one,
// the surface of its window.
SDL_Surface* SdlRenderer::findCanvas() const {
    SDL_Surface* canvas = givenCanvas_;
    if (!canvas) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        canvas = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    return PixelBlend::canWrite(canvas) ? canvas : nullptr;
}

SDL_Rect SdlRenderer::canvasClip() const {
    SDL_Rect clip = viewport_;
    if (!clips_.empty()) {
        const SDL_Rect& inner = clips_.back().rect;
        // Clips are relative to the viewport, but canvas pixels count from the output's corner.
        // With the viewport at x 100, a clip at x 20 starts at canvas x 120.
        const SDL_Rect placed{viewport_.x + inner.x, viewport_.y + inner.y, inner.w, inner.h};
        SDL_IntersectRect(&placed, &viewport_, &clip);
    }
    return clip;
}

void SdlRenderer::beginFrame(const eng::Size& visibleSize) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The world's area in whole pixels; drawing and clips are relative to it and kept in it.
    const SDL_FRect fit = letterbox(static_cast<float>(width), static_cast<float>(height), visibleSize);
    // At least one pixel each way, so a tiny output still has a viewport.
    const SDL_Rect viewport{static_cast<int>(std::lround(fit.x)), static_cast<int>(std::lround(fit.y)),
                            std::max(1, static_cast<int>(std::lround(fit.w))), std::max(1, static_cast<int>(std::lround(fit.h)))};
    // The scale is taken from the rounded viewport, so the world's edges fall exactly on the
    // viewport's. A world 480 wide on 961 pixels gets about 2.002.
    const float sx = visibleSize.width > 0 ? viewport.w / visibleSize.width : 1.0f;
    const float sy = visibleSize.height > 0 ? viewport.h / visibleSize.height : 1.0f;
    // World y points up and pixel y down. With a viewport 640 high and a scale of 2, world y 0
    // lands on pixel 640 and world y 320 on pixel 0.
    worldToPixels_ = {sx, 0.0f, 0.0f, -sy, 0.0f, static_cast<float>(viewport.h)};
    viewport_ = viewport;
    output_ = {width, height};
    canvas_ = findCanvas();  // looked up every frame: a resized window gets a new surface
    clips_.clear();
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, nullptr);
    pending_.start(canvas_, renderer_);
    // With a canvas the black is held as a fill below; without one, the first draw, or endFrame(),
    // does the clearing.
    clearPending_ = !canvas_;
    // The whole output, bars included, starts black, as SDL clears it.
    if (canvas_) pending_.hold({0, 0, canvas_->w, canvas_->h}, SDL_MapRGBA(canvas_->format, 0, 0, 0, 255));
}

// Clears at most once a frame. A cover may be passed only if it is opaque, since the old picture
// would show through anything else. It replaces the clear only when no clip can cut it and there
// are no bars: on an 800 by 600 output a cover of that size does, one of 800 by 599 does not.
void SdlRenderer::clearBeforeDrawing(const SDL_Rect* cover) {
    if (!clearPending_) return;
    clearPending_ = false;
    // Most screens start with a backdrop over the whole output: clearing under it would write
    // every pixel twice.
    const bool hidden = cover && clips_.empty() && viewport_.x == 0 && viewport_.y == 0 && viewport_.w == output_.x &&
                        viewport_.h == output_.y && cover->x <= 0 && cover->y <= 0 && cover->x + cover->w >= viewport_.w &&
                        cover->y + cover->h >= viewport_.h;
    if (hidden) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the whole output, bars included
}

SDL_Rect SdlRenderer::onCanvas(const SDL_Rect& rect, bool stretched) const {
    return PixelBlend::placed(canvas_, {viewport_.x, viewport_.y}, canvasClip(), rect, stretched);
}

// SDL is about to draw in this box, so fills held there have to be written first, or they would
// land on top of the new drawing.
void SdlRenderer::uncover(const SDL_Rect& box) {
    if (canvas_) pending_.reveal(onCanvas(box, false));
}

void SdlRenderer::uncover(const draw::Extent& extent) {
    // Far outside any canvas, or not a number (a degenerate transform): all of it.
    constexpr float kFar = 1 << 24;
    const auto near = [](float v) { return v >= -kFar && v <= kFar; };
    Vec2 low = extent.low, high = extent.high;
    // NaN fails both comparisons in near() and so ends up here too. Converting it, or a value
    // beyond int's range, to int below would be undefined.
    if (!near(low.x) || !near(low.y) || !near(high.x) || !near(high.y)) {
        low = {-kFar, -kFar};
        high = {kFar, kFar};
    }
    // Rounded outward with a pixel to spare, so that edge pixels SDL may touch are included: 10.2
    // to 19.5 becomes 9 to 21.
    const int x0 = static_cast<int>(std::floor(low.x)) - 1, y0 = static_cast<int>(std::floor(low.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(high.x)) + 1, y1 = static_cast<int>(std::ceil(high.y)) + 1;
    uncover({x0, y0, x1 - x0, y1 - y0});
}

void SdlRenderer::flush() {
    pending_.revealAll();
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::endFrame() {
    // A frame in which nothing was drawn is cleared here; otherwise it would keep old pixels.
    clearBeforeDrawing();
    pending_.revealAll();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

eng::AffineTransform SdlRenderer::toPixels(const eng::AffineTransform& world) const { return worldToPixels_ * world; }

// The square root of the area scale, which neither turning nor mirroring changes. Scales of 2 and
// 8 along the axes give 4.
float SdlRenderer::pixelScale(const eng::AffineTransform& pixels) {
    return std::sqrt(std::fabs(pixels.a * pixels.d - pixels.b * pixels.c));
}

void SdlRenderer::fillPolygon(const eng::AffineTransform& pixels, std::span<const Vec2> points, const Color4B& color) {
    if (points.size() < 3 || color.a == 0 || clippedAway()) return;
    vertices_.clear();
    indices_.clear();
    draw::Extent extent;
    for (const Vec2& p : points) {
        const Vec2 q = pixels.apply(p);
        vertices_.push_back({{q.x, q.y}, sdlColor(color), {0, 0}});
        extent.add(q);
    }
    // A fan around point 0, which is right only for convex outlines. Five points give the
    // triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    clearBeforeDrawing();
    uncover(extent);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

bool SdlRenderer::pixelBox(const eng::AffineTransform& pixels, const Rect& rect, SDL_Rect& box) {
    const float along = std::fabs(pixels.a) + std::fabs(pixels.d), across = std::fabs(pixels.b) + std::fabs(pixels.c);
    // Even a quarter turn is refused, as along is then about 0.
    if (across > 1e-4f * along) return false;
    const Vec2 p = pixels.apply(rect.origin), q = pixels.apply(Vec2(rect.getMaxX(), rect.getMaxY()));
    // Each edge is rounded by itself rather than the width, so that neighbours meet without a gap:
    // 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21. Min and max are needed because the y
    // axis is turned over and a node may be mirrored.
    const int x0 = static_cast<int>(std::lround(std::min(p.x, q.x))), x1 = static_cast<int>(std::lround(std::max(p.x, q.x)));
    const int y0 = static_cast<int>(std::lround(std::min(p.y, q.y))), y1 = static_cast<int>(std::lround(std::max(p.y, q.y)));
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// pixelBox() also accepts edges between pixels and rounds them. Here both corners must lie within
// a thousandth of a whole pixel, so the box is the true shape: 12.0005 passes, 12.25 does not.
bool SdlRenderer::wholePixelBox(const eng::AffineTransform& pixels, const Rect& rect, SDL_Rect& box) {
    if (!pixelBox(pixels, rect, box)) return false;
    const Vec2 p = pixels.apply(rect.origin), q = pixels.apply(Vec2(rect.getMaxX(), rect.getMaxY()));
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) <= 1e-3f; };
    return whole(p.x) && whole(p.y) && whole(q.x) && whole(q.y);
}

// Paints the rectangles the caller has put in spans_ and leaves the list empty. They must not
// overlap, or a translucent colour would be blended twice there.
void SdlRenderer::fillSpans(const Color4B& color) {
    if (spans_.empty()) return;
    if (canvas_) {
        fillSpansOnCanvas(color);
        spans_.clear();
        return;
    }
    // Only a single opaque span can take the place of the clear. The several spans of a rounded
    // box leave its corners open.
    clearBeforeDrawing(color.a == 255 && spans_.size() == 1 ? &spans_.front() : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(renderer_, spans_.data(), static_cast<int>(spans_.size()));
    spans_.clear();
}

void SdlRenderer::fillSpansOnCanvas(const Color4B& color) {
    // In canvas pixels: large spans are held, or laid over held fills; the rest drawn now.
    placedSpans_.clear();
    smallSpans_.clear();
    for (const SDL_Rect& span : spans_) {
        const SDL_Rect placed = onCanvas(span, true);
        // A span with no width left is dropped. The others are sorted by area, counted in 64 bits
        // because width times height can exceed an int.
        if (placed.w <= 0) continue;
        (int64_t{placed.w} * placed.h >= PendingFills::kWorthHolding ? placedSpans_ : smallSpans_).push_back(placed);
    }
    if (color.a == 255) {
        const uint32_t pixel = SDL_MapRGBA(canvas_->format, color.r, color.g, color.b, color.a);
        for (const SDL_Rect& span : placedSpans_) pending_.hold(span, pixel);
        pending_.paint(smallSpans_, pixel);
        return;
    }
    const SDL_Color c = sdlColor(color);
    const auto blended = [&](uint32_t pixel) { return PixelBlend::blendedPixel(canvas_, pixel, c); };
    // The small spans are revealed before layOver() adds to the same list. What it adds are the
    // parts of large spans that no held fill could take up, and these are blended with real pixels
    // below.
    pending_.reveal(smallSpans_);
    for (const SDL_Rect& span : placedSpans_) pending_.layOver(span, blended, smallSpans_);
    if (smallSpans_.empty()) return;
    SDL_RenderFlush(renderer_);  // what SDL has queued lies beneath
    // The spans are already placed and clipped, hence the zero offset and the whole canvas as the
    // clip.
    PixelBlend::fillRects(canvas_, {0, 0}, {0, 0, canvas_->w, canvas_->h}, smallSpans_, c);
}

void SdlRenderer::fillRoundedRect(const eng::AffineTransform& pixels, const Rect& rect, float radius, const Color4B& color) {
    if (color.a == 0 || clippedAway()) return;
    SDL_Rect box;
    // A turned or skewed box cannot be made of upright spans, so it is drawn as a polygon.
    if (!pixelBox(pixels, rect, box)) {
        if (radius > 0) {
            fillPolygon(pixels, draw::roundedRect(rect, radius), color);
        } else {
            fillPolygon(pixels, corners(rect), color);
        }
        return;
    }
    spans_.clear();
    // The radius is in the node's units: 8 at a scale of 1.5 becomes 12 pixels.
    PixelSpans::roundedBox(box, static_cast<int>(std::lround(radius * pixelScale(pixels))), spans_);
    fillSpans(color);
}

void SdlRenderer::strokeRoundedRect(const eng::AffineTransform& pixels, const Rect& rect, float radius, float widthPixels,
                                    const Color4B& color) {
    if (color.a == 0 || clippedAway()) return;
    SDL_Rect box;
    if (!pixelBox(pixels, rect, box)) {
        const std::vector<Vec2> outline = draw::roundedRect(rect, radius);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The remainder joins the last point to the first and so closes the outline.
            pixelLine(pixels.apply(outline[i]), pixels.apply(outline[(i + 1) % outline.size()]), widthPixels, color);
        }
        return;
    }
    spans_.clear();
    // The radius is scaled but the width is already in pixels. It is at least 1, since 0.3 would
    // round to 0 and the ring would vanish.
    PixelSpans::roundedRing(box, static_cast<int>(std::lround(radius * pixelScale(pixels))),
                            std::max(1, static_cast<int>(std::lround(widthPixels))), spans_);
    fillSpans(color);
}

void SdlRenderer::fillRect(const eng::AffineTransform& world, const Rect& rect, const Color4B& color) {
    fillRoundedRect(toPixels(world), rect, 0.0f, color);
}

// Expects a transform that already leads to pixels, and uv in the order of corners(): bottom-left,
// bottom-right, top-right, top-left. A plain copy is tried first, and triangles draw what it
// refuses.
void SdlRenderer::drawTexture(const eng::AffineTransform& pixels, SDL_Texture* texture, const Rect& dest,
                              const SDL_FPoint (&uv)[4], const Color4B& color, SDL_BlendMode blend) {
    if (color.a == 0 || clippedAway()) return;
    clearBeforeDrawing();
    if (canvas_) {
        draw::Extent extent;
        for (const Vec2& corner : corners(dest)) extent.add(pixels.apply(corner));
        uncover(extent);
    }
    SDL_SetTextureBlendMode(texture, blend);
    if (copyRectangle(pixels, texture, dest, uv, color)) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);  // the vertices carry the colour
    SDL_SetTextureAlphaMod(texture, 255);
    const std::array<Vec2, 4> points = corners(dest);
    SDL_Vertex v[5];
    for (int i = 0; i < 4; ++i) {
        const Vec2 q = pixels.apply(points[i]);
        v[i] = {{q.x, q.y}, sdlColor(color), uv[i]};
    }
    const Vec2 centre = pixels.apply(Vec2(dest.getMidX(), dest.getMidY()));
    // Corners 0 and 2 are opposite, so their average is the picture's middle: u from 0.2 to 0.6
    // gives 0.4.
    v[4] = {{centre.x, centre.y}, sdlColor(color), {(uv[0].x + uv[2].x) / 2, (uv[0].y + uv[2].y) / 2}};
    // SDL's software renderer copies a two-triangle quad that is upright on screen as an
    // unturned picture, which loses a quarter turn; four triangles around the centre keep it.
    const float along = std::fabs(pixels.a) + std::fabs(pixels.d), across = std::fabs(pixels.b) + std::fabs(pixels.c);
    // The second test catches quarter turns, where a and d are about 0 and only b and c have size.
    const bool upright = across <= 1e-4f * along || along <= 1e-4f * across;
    static const int kTwo[6] = {0, 1, 2, 0, 2, 3};
    static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    if (upright) {
        SDL_RenderGeometry(renderer_, texture, v, 5, kFan, 12);
    } else {
        SDL_RenderGeometry(renderer_, texture, v, 4, kTwo, 6);
    }
}

// Draws the quad as one picture copy if it can. On false nothing has been drawn and the texture is
// unchanged, so the caller can go on with triangles.
bool SdlRenderer::copyRectangle(const eng::AffineTransform& pixels, SDL_Texture* texture, const Rect& dest,
                                const SDL_FPoint (&uv)[4], const Color4B& color) {
    // The picture must run along the destination's edges (not turned in the texture)...
    if (uv[0].x != uv[3].x || uv[0].y != uv[1].y) return false;
    // ...and the destination stay a rectangle on screen, perhaps mirrored. Turned, it is copied
    // only with nearest sampling: SDL's software renderer turns a smoothed copy slower than it
    // draws triangles, an unsmoothed one several times faster.
    const float lx = std::hypot(pixels.a, pixels.b), ly = std::hypot(pixels.c, pixels.d);
    // A zero lx would be divided by below. The dot product of the axes, measured against their
    // lengths, is the cosine of the angle between them and must be almost 0, else the shape is
    // skewed.
    if (lx <= 0 || ly <= 0 || std::fabs(pixels.a * pixels.c + pixels.b * pixels.d) > 1e-3f * lx * ly) return false;
    // A half turn leaves b and c at 0, so it does not count as turned and may be copied with
    // smoothing.
    const bool turned = std::fabs(pixels.b) > 1e-4f * lx || std::fabs(pixels.c) > 1e-4f * ly;
    SDL_ScaleMode sampling = SDL_ScaleModeLinear;
    if (turned && (SDL_GetTextureScaleMode(texture, &sampling) != 0 || sampling != SDL_ScaleModeNearest)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const float uLeft = uv[0].x, uRight = uv[1].x, vBottom = uv[0].y, vTop = uv[3].y;
    // Multiplying by the texture's size gives back pixels: u from 0.25 to 0.75 in a texture 128
    // wide starts at 32 and is 64 wide.
    const SDL_Rect source{static_cast<int>(std::lround(std::min(uLeft, uRight) * tw)),
                          static_cast<int>(std::lround(std::min(vTop, vBottom) * th)),
                          static_cast<int>(std::lround(std::fabs(uRight - uLeft) * tw)),
                          static_cast<int>(std::lround(std::fabs(vBottom - vTop) * th))};
    // The node's x axis gives the turn (clockwise on screen, y down); its y axis should then
    // point up the turned screen, else the picture is mirrored top to bottom.
    const float cosine = pixels.a / lx, sine = pixels.b / lx;
    // A node mirrored left to right has a negative a, which reads as a half turn. The test then
    // reports mirroring, and a half turn with a vertical flip is the same as a horizontal flip.
    const bool mirroredByTransform = (pixels.c * sine - pixels.d * cosine) < 0;
    // SDL turns a copy around the middle of its target when no pivot is given, so the target is
    // the unturned rectangle around the transformed centre.
    const Vec2 centre = pixels.apply(Vec2(dest.getMidX(), dest.getMidY()));
    const float w = lx * dest.size.width, h = ly * dest.size.height;
    const SDL_FRect target{centre.x - w / 2, centre.y - h / 2, w, h};
    const bool mirrorX = uLeft > uRight;
    // Two mirrorings cancel out: a picture flipped in the texture by a mirrored node is upright
    // again.
    const bool mirrorY = (vTop > vBottom) != mirroredByTransform;
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    const double degrees = std::atan2(sine, cosine) * 180.0 / std::numbers::pi;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void SdlRenderer::drawQuad(const eng::AffineTransform& world, const eng::TexturedQuad& quad) {
    if (quad.color.a == 0 || clippedAway()) return;
    const eng::AffineTransform pixels = toPixels(world);
    if (!quad.texture) {
        // A plain quad on whole pixels (a screen's dimming cover) is laid on the canvas as SDL
        // would blend its two triangles, without their scratch surfaces the size of the quad.
        SDL_Rect box;
        if (canvas_ && wholePixelBox(pixels, quad.dest, box)) {
            const SDL_Color c = sdlColor(quad.color);
            const auto covered = [&](uint32_t pixel) { return PixelBlend::coveredPixel(pixel, c); };
            placedSpans_.clear();
            // layOver() works the cover into held fills and puts the parts it could not settle
            // into placedSpans_. If that stays empty, the quad is done without touching the
            // canvas.
            pending_.layOver(onCanvas(box, false), covered, placedSpans_);
            if (placedSpans_.empty()) return;
            SDL_RenderFlush(renderer_);  // what SDL has queued lies beneath
            PixelBlend::coverRects(canvas_, {0, 0}, {0, 0, canvas_->w, canvas_->h}, placedSpans_, c);
            return;
        }
        fillPolygon(pixels, corners(quad.dest), quad.color);
        return;
    }
    SDL_Texture* texture = quad.texture->isStandIn() ? nullptr : textures_.get(quad.texture->getPath());
    int tw = 0, th = 0;
    // Besides missing pictures, this keeps zero sizes away from the divisions below.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        drawStandIn(world, quad.dest, eng::StandInPaint::of(quad.texture->standInLook(), quad.color, quad.texture->shortName()));
        return;
    }
    // Texture corners of the region (y down), in the order of the destination's corners:
    // bottom-left, bottom-right, top-right, top-left.
    // The source's size is the picture's; stored turned, it spans height x width in the texture.
    const Rect& s = quad.source;
    // A picture of 30 by 50 stored turned takes 50 by 30 in the texture. At (10, 20) in a texture
    // of 100 by 100, u runs from 0.1 to 0.6 and v from 0.2 to 0.5.
    const float spanX = quad.sourceRotated ? s.size.height : s.size.width;
    const float spanY = quad.sourceRotated ? s.size.width : s.size.height;
    const float u0 = s.getMinX() / tw, u1 = (s.getMinX() + spanX) / tw;
    const float v0 = s.getMinY() / th, v1 = (s.getMinY() + spanY) / th;
    SDL_FPoint uv[4];
    if (quad.sourceRotated) {
        // Turned clockwise: the picture's left edge runs along the region's top.
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
    } else {
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u1, v0};
        uv[3] = {u0, v0};
    }
    // The flips come after the turn and swap by destination corner, so they mirror the picture as
    // it is seen, whether or not it is stored turned.
    if (quad.flipX) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (quad.flipY) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    drawTexture(pixels, texture, quad.dest, uv, quad.color, blendModeOf(quad.blend));
}

void SdlRenderer::pixelLine(const Vec2& a, const Vec2& b, float widthPixels, const Color4B& color) {
    const Vec2 along = b - a;
    const float length = along.length();
    // A zero length would be divided by in the next step.
    if (length <= 0 || color.a == 0 || clippedAway()) return;
    // A normal half the line's width long, on both sides of it. From (0, 0) to (10, 0) at width 4
    // it is (0, 2), giving a box from y -2 to 2. Lines thinner than a pixel are widened to one.
    const Vec2 n = Vec2(-along.y, along.x) * (std::max(widthPixels, 1.0f) / 2 / length);
    const Vec2 points[4] = {a + n, b + n, b - n, a - n};
    // The points are in pixels already, hence the identity.
    fillPolygon(eng::AffineTransform::IDENTITY, points, color);
}

void SdlRenderer::drawLine(const eng::AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                           const Color4B& color) {
    const eng::AffineTransform pixels = toPixels(world);
    pixelLine(pixels.apply(from), pixels.apply(to), width * pixelScale(pixels), color);
}

void SdlRenderer::pushClip(const eng::AffineTransform& world, const Rect& rect) {
    const Rect box = toPixels(world).apply(rect);
    Clip clip;
    // Rounded outward, so partly covered pixels stay visible: 3.4 to 9.2 keeps 3 to 10.
    const int x0 = static_cast<int>(std::floor(box.getMinX())), y0 = static_cast<int>(std::floor(box.getMinY()));
    const int x1 = static_cast<int>(std::ceil(box.getMaxX())), y1 = static_cast<int>(std::ceil(box.getMaxY()));
    clip.rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    clip.empty = clip.rect.w == 0 || clip.rect.h == 0;
    // A clip is stored already cut by the one around it, so the top of the stack is the whole
    // answer and popClip() need not recompute. Inside an empty clip everything is empty; the
    // rectangle may then be left uncut, so test the flag before using it.
    if (!clips_.empty() && !clip.empty) {
        const Clip& outer = clips_.back();
        SDL_Rect inter;
        clip.empty = outer.empty || !SDL_IntersectRect(&outer.rect, &clip.rect, &inter);
        if (!clip.empty) clip.rect = inter;
    }
    // Empty clips are pushed too, so that each popClip() removes its own.
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    // SDL's own clipping is off for an empty clip, so a draw that leaves out the clippedAway()
    // test would appear all over the viewport.
    if (clips_.empty() || clips_.back().empty) {
        SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip draws nothing at all (clippedAway)
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
    }
}
