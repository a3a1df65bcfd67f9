#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/BlendFunc.h"
#include "engine/TextMetrics.h"
#include "engine/Texture2D.h"
#include "engine/Utf8.h"

namespace {

using eng::Color4B;
using eng::Rect;
using eng::Vec2;

constexpr Color4B kStandInTint{96, 120, 168, 230};
// Texture corners for the destination's bottom-left, bottom-right, top-right, top-left.
constexpr SDL_FPoint kWholeTexture[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

SDL_BlendMode blendModeOf(const eng::BlendFunc& blend) {
    using F = eng::BlendFunc::Factor;
    if (blend.dst == F::One) return SDL_BLENDMODE_ADD;                               // source alpha / one
    if (blend.src == F::DstColor && blend.dst == F::OneMinusSrcAlpha) return SDL_BLENDMODE_MUL;
    if (blend.src == F::One && blend.dst == F::Zero) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColor(const Color4B& c) { return {c.r, c.g, c.b, c.a}; }

Color4B scaled(const Color4B& c, float factor, uint8_t alpha) {
    auto channel = [factor](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0f, 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), alpha};
}

uint8_t multiplyAlpha(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

std::array<Vec2, 4> corners(const Rect& r) {
    return {Vec2(r.getMinX(), r.getMinY()), Vec2(r.getMaxX(), r.getMinY()), Vec2(r.getMaxX(), r.getMaxY()),
            Vec2(r.getMinX(), r.getMaxY())};
}

// A rounded rectangle as a convex polygon, corners of `radius` in a few steps each.
std::vector<Vec2> roundedRect(const Rect& r, float radius) {
    constexpr int kSteps = 4;
    const Vec2 centres[4] = {{r.getMaxX() - radius, r.getMinY() + radius},
                             {r.getMaxX() - radius, r.getMaxY() - radius},
                             {r.getMinX() + radius, r.getMaxY() - radius},
                             {r.getMinX() + radius, r.getMinY() + radius}};
    std::vector<Vec2> points;
    points.reserve(4 * (kSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (corner - 1) * std::numbers::pi_v<float> / 2;  // -90, 0, 90, 180 degrees
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = start + i * (std::numbers::pi_v<float> / 2) / kSteps;
            points.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return points;
}

std::vector<Vec2> circle(const Vec2& centre, float radius) {
    constexpr int kSteps = 20;
    std::vector<Vec2> points;
    points.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const float angle = i * 2 * std::numbers::pi_v<float> / kSteps;
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

// Light text on dark tints, dark text on light ones.
Color4B captionColor(const Color4B& tint) {
    const int luminance = (tint.r * 299 + tint.g * 587 + tint.b * 114) / 1000;
    return luminance > 150 ? Color4B{20, 20, 30, tint.a} : Color4B{250, 250, 250, tint.a};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Texture* target, std::string fontPath)
    : renderer_(renderer), target_(target), textures_(renderer), fonts_(std::move(fontPath)), texts_(renderer, fonts_) {}

void SdlRenderer::beginFrame(const eng::Size& visibleSize) {
    SDL_SetRenderTarget(renderer_, target_);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const float sx = visibleSize.width > 0 ? width / visibleSize.width : 1.0f;
    const float sy = visibleSize.height > 0 ? height / visibleSize.height : 1.0f;
    worldToPixels_ = {sx, 0.0f, 0.0f, -sy, 0.0f, static_cast<float>(height)};
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

eng::AffineTransform SdlRenderer::toPixels(const eng::AffineTransform& world) const { return worldToPixels_ * world; }

float SdlRenderer::pixelScale(const eng::AffineTransform& pixels) {
    return std::sqrt(std::fabs(pixels.a * pixels.d - pixels.b * pixels.c));
}

void SdlRenderer::fillPolygon(const eng::AffineTransform& pixels, std::span<const Vec2> points, const Color4B& color) {
    if (points.size() < 3 || color.a == 0 || clippedAway()) return;
    vertices_.clear();
    indices_.clear();
    for (const Vec2& p : points) {
        const Vec2 q = pixels.apply(p);
        vertices_.push_back({{q.x, q.y}, sdlColor(color), {0, 0}});
    }
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void SdlRenderer::fillRect(const eng::AffineTransform& world, const Rect& rect, const Color4B& color) {
    fillPolygon(toPixels(world), corners(rect), color);
}

void SdlRenderer::drawTexture(const eng::AffineTransform& pixels, SDL_Texture* texture, const Rect& dest,
                              const SDL_FPoint (&uv)[4], const Color4B& color, SDL_BlendMode blend) {
    if (color.a == 0 || clippedAway()) return;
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
    v[4] = {{centre.x, centre.y}, sdlColor(color), {(uv[0].x + uv[2].x) / 2, (uv[0].y + uv[2].y) / 2}};
    // SDL's software renderer copies a two-triangle quad that is upright on screen as an
    // unturned picture, which loses a quarter turn; four triangles around the centre keep it.
    const float along = std::fabs(pixels.a) + std::fabs(pixels.d), across = std::fabs(pixels.b) + std::fabs(pixels.c);
    const bool upright = across <= 1e-4f * along || along <= 1e-4f * across;
    static const int kTwo[6] = {0, 1, 2, 0, 2, 3};
    static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    if (upright) {
        SDL_RenderGeometry(renderer_, texture, v, 5, kFan, 12);
    } else {
        SDL_RenderGeometry(renderer_, texture, v, 4, kTwo, 6);
    }
}

bool SdlRenderer::copyRectangle(const eng::AffineTransform& pixels, SDL_Texture* texture, const Rect& dest,
                                const SDL_FPoint (&uv)[4], const Color4B& color) {
    // The picture must run along the destination's edges (not turned in the texture)...
    if (uv[0].x != uv[3].x || uv[0].y != uv[1].y) return false;
    // ...and the destination stay an upright rectangle on screen, perhaps mirrored (turned
    // copies cost the software renderer more than triangles do).
    const float lx = std::hypot(pixels.a, pixels.b), ly = std::hypot(pixels.c, pixels.d);
    if (lx <= 0 || ly <= 0 || std::fabs(pixels.b) > 1e-4f * lx || std::fabs(pixels.c) > 1e-4f * ly) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const float uLeft = uv[0].x, uRight = uv[1].x, vBottom = uv[0].y, vTop = uv[3].y;
    const SDL_Rect source{static_cast<int>(std::lround(std::min(uLeft, uRight) * tw)),
                          static_cast<int>(std::lround(std::min(vTop, vBottom) * th)),
                          static_cast<int>(std::lround(std::fabs(uRight - uLeft) * tw)),
                          static_cast<int>(std::lround(std::fabs(vBottom - vTop) * th))};
    // The node's x axis gives the turn (clockwise on screen, y down); its y axis should then
    // point up the turned screen, else the picture is mirrored top to bottom.
    const float cosine = pixels.a / lx, sine = pixels.b / lx;
    const bool mirroredByTransform = (pixels.c * sine - pixels.d * cosine) < 0;
    const Vec2 centre = pixels.apply(Vec2(dest.getMidX(), dest.getMidY()));
    const float w = lx * dest.size.width, h = ly * dest.size.height;
    const SDL_FRect target{centre.x - w / 2, centre.y - h / 2, w, h};
    const bool mirrorX = uLeft > uRight;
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
        fillPolygon(pixels, corners(quad.dest), quad.color);
        return;
    }
    SDL_Texture* texture = quad.texture->isStandIn() ? nullptr : textures_.get(quad.texture->getPath());
    int tw = 0, th = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        drawStandIn(world, quad.dest, scaled(kStandInTint, 1.0f, multiplyAlpha(kStandInTint.a, quad.color.a)),
                    quad.texture->shortName());
        return;
    }
    // Texture corners of the region (y down), in the order of the destination's corners:
    // bottom-left, bottom-right, top-right, top-left.
    // The source's size is the picture's; stored turned, it spans height x width in the texture.
    const Rect& s = quad.source;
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
    if (length <= 0 || color.a == 0 || clippedAway()) return;
    const Vec2 n = Vec2(-along.y, along.x) * (std::max(widthPixels, 1.0f) / 2 / length);
    const Vec2 points[4] = {a + n, b + n, b - n, a - n};
    fillPolygon(eng::AffineTransform::IDENTITY, points, color);
}

void SdlRenderer::drawLine(const eng::AffineTransform& world, const Vec2& from, const Vec2& to, float width,
                           const Color4B& color) {
    const eng::AffineTransform pixels = toPixels(world);
    pixelLine(pixels.apply(from), pixels.apply(to), width * pixelScale(pixels), color);
}

void SdlRenderer::drawText(const eng::AffineTransform& world, const eng::TextRun& run) {
    if (run.text.empty() || run.color.a == 0 || run.fontSize <= 0 || clippedAway()) return;
    const eng::AffineTransform pixels = toPixels(world);
    const float scale = pixelScale(pixels);
    const int pixelSize = std::clamp(static_cast<int>(std::lround(run.fontSize * scale)), SdlFonts::kMinPixels,
                                     SdlFonts::kMaxPixels);
    const float perUnit = pixelSize / run.fontSize;  // texture pixels per node unit
    const Rect& box = run.box;
    // Labels break their lines themselves; a little slack keeps a line that fits at the
    // measured size from breaking again at the drawn size.
    const int wrap = box.size.width > 0 ? static_cast<int>(std::lround(box.size.width * perUnit * 1.05f)) + 2 : 0;
    const int outline = run.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(run.outlineWidth * perUnit))) : 0;
    const SdlTextCache::Entry* entry = texts_.get(run.text, pixelSize, wrap, run.hAlign, outline);
    if (!entry) {
        if (!fonts_.hasFont()) drawTextBoxes(pixels, run);
        return;
    }
    const float w = entry->width / perUnit;
    const float h = entry->height / perUnit;
    float x = box.getMinX();
    if (run.hAlign == eng::TextHAlignment::Center) x += (box.size.width - w) / 2;
    if (run.hAlign == eng::TextHAlignment::Right) x += box.size.width - w;
    float y = box.getMaxY() - h;
    if (run.vAlign == eng::TextVAlignment::Center) y = box.getMinY() + (box.size.height - h) / 2;
    if (run.vAlign == eng::TextVAlignment::Bottom) y = box.getMinY();
    if (entry->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(entry->outline, nullptr, nullptr, &ow, &oh);
        const float o = entry->outlinePixels / perUnit;
        Color4B oc = run.outlineColor;
        oc.a = multiplyAlpha(oc.a, run.color.a);
        drawTexture(pixels, entry->outline, Rect(x - o, y - o, ow / perUnit, oh / perUnit), kWholeTexture, oc,
                    SDL_BLENDMODE_BLEND);
    }
    drawTexture(pixels, entry->fill, Rect(x, y, w, h), kWholeTexture, run.color, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTextBoxes(const eng::AffineTransform& pixels, const eng::TextRun& run) {
    // No font at all: one translucent bar a line, as long as the fixed measure says.
    const float lineHeight = run.fontSize * eng::FixedTextMetrics::kLineHeight;
    float top = run.box.getMaxY();
    std::size_t start = 0;
    while (start <= run.text.size()) {
        std::size_t end = run.text.find('\n', start);
        if (end == std::string::npos) end = run.text.size();
        const std::size_t chars = eng::utf8Length(run.text.substr(start, end - start));
        const Color4B c{run.color.r, run.color.g, run.color.b, multiplyAlpha(run.color.a, 160)};
        const float width = chars * run.fontSize * eng::FixedTextMetrics::kAdvance;
        fillPolygon(pixels, corners(Rect(run.box.getMinX(), top - run.fontSize, width, run.fontSize)), c);
        top -= lineHeight;
        start = end + 1;
    }
}

void SdlRenderer::drawStandIn(const eng::AffineTransform& world, const Rect& rect, const Color4B& tint,
                              const std::string& caption) {
    if (tint.a == 0 || clippedAway() || rect.size.width <= 0 || rect.size.height <= 0) return;
    const eng::AffineTransform pixels = toPixels(world);
    const float radius = std::min({12.0f, rect.size.width / 4, rect.size.height / 4});
    const std::vector<Vec2> outline = roundedRect(rect, radius);
    fillPolygon(pixels, outline, tint);
    const Color4B edge = scaled(tint, 0.55f, tint.a);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        pixelLine(pixels.apply(outline[i]), pixels.apply(outline[(i + 1) % outline.size()]), 2.0f, edge);
    }
    if (caption.empty()) return;
    // As large as fits: the width of the caption at the fixed measure, or a third of the height.
    const std::size_t chars = std::max<std::size_t>(1, caption.size());
    const float size = std::clamp(std::min(rect.size.height * 0.3f, rect.size.width * 0.9f / (eng::FixedTextMetrics::kAdvance * chars)), 6.0f, 36.0f);
    eng::TextRun run;
    run.text = caption;
    run.fontSize = size;
    run.color = captionColor(tint);
    run.box = Rect(rect.getMinX() + 2, rect.getMinY(), std::max(1.0f, rect.size.width - 4), rect.size.height);
    run.hAlign = eng::TextHAlignment::Center;
    run.vAlign = eng::TextVAlignment::Center;
    drawText(world, run);
}

void SdlRenderer::drawSkeletonStandIn(const eng::AffineTransform& world, const Rect& rect, const Color4B& tint,
                                      const std::string& caption) {
    if (tint.a == 0 || clippedAway() || rect.size.width <= 0 || rect.size.height <= 0) return;
    const eng::AffineTransform pixels = toPixels(world);
    const float x = rect.getMidX(), y = rect.getMinY(), w = rect.size.width, h = rect.size.height;
    const float stroke = std::max(2.0f, std::min(w, h) * 0.05f) * pixelScale(pixels);
    const Color4B body{tint.r, tint.g, tint.b, tint.a};
    auto limb = [&](Vec2 a, Vec2 b) { pixelLine(pixels.apply(a), pixels.apply(b), stroke, body); };
    const Vec2 neck{x, y + h * 0.70f}, hip{x, y + h * 0.40f}, shoulder{x, y + h * 0.62f};
    fillPolygon(pixels, circle({x, y + h * 0.82f}, std::min(w, h) * 0.12f), body);
    limb(neck, hip);
    limb(shoulder, {x - w * 0.28f, y + h * 0.46f});
    limb(shoulder, {x + w * 0.28f, y + h * 0.46f});
    limb(hip, {x - w * 0.20f, y + h * 0.14f});
    limb(hip, {x + w * 0.20f, y + h * 0.14f});
    if (caption.empty()) return;
    eng::TextRun run;
    run.text = caption;
    run.fontSize = std::clamp(h * 0.08f, 8.0f, 28.0f);
    run.color = Color4B{255, 255, 255, tint.a};
    run.outlineColor = Color4B{0, 0, 0, tint.a};
    run.outlineWidth = 1.5f;
    run.box = Rect(rect.getMinX(), y, w, h * 0.12f);
    run.hAlign = eng::TextHAlignment::Center;
    run.vAlign = eng::TextVAlignment::Center;
    drawText(world, run);
}

void SdlRenderer::pushClip(const eng::AffineTransform& world, const Rect& rect) {
    const Rect box = toPixels(world).apply(rect);
    Clip clip;
    const int x0 = static_cast<int>(std::floor(box.getMinX())), y0 = static_cast<int>(std::floor(box.getMinY()));
    const int x1 = static_cast<int>(std::ceil(box.getMaxX())), y1 = static_cast<int>(std::ceil(box.getMaxY()));
    clip.rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    clip.empty = clip.rect.w == 0 || clip.rect.h == 0;
    if (!clips_.empty() && !clip.empty) {
        const Clip& outer = clips_.back();
        SDL_Rect inter;
        clip.empty = outer.empty || !SDL_IntersectRect(&outer.rect, &clip.rect, &inter);
        if (!clip.empty) clip.rect = inter;
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty() || clips_.back().empty) {
        SDL_RenderSetClipRect(renderer_, nullptr);  // an empty clip draws nothing at all (clippedAway)
    } else {
        SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
    }
}
