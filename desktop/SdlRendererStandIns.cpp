// The desktop renderer's stand-ins for missing pictures and skeletons.
#include <algorithm>
#include <cmath>

#include "desktop/DrawHelpers.h"
#include "desktop/SdlRenderer.h"
#include "engine/TextMetrics.h"

namespace {

using eng::Color4B;
using eng::Rect;
using eng::Vec2;

Color4B scaled(const Color4B& c, float factor) {
    auto channel = [factor](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0f, 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// Light text on dark tints, dark text on light ones.
Color4B captionColor(const Color4B& tint) {
    const int luminance = (tint.r * 299 + tint.g * 587 + tint.b * 114) / 1000;
    return luminance > 150 ? Color4B{20, 20, 30, tint.a} : Color4B{250, 250, 250, tint.a};
}

}  // namespace

void SdlRenderer::drawStandIn(const eng::AffineTransform& world, const Rect& rect, const Color4B& tint,
                              const std::string& caption) {
    if (tint.a == 0 || clippedAway() || rect.size.width <= 0 || rect.size.height <= 0) return;
    const eng::AffineTransform pixels = toPixels(world);
    const float radius = std::min({12.0f, rect.size.width / 4, rect.size.height / 4});
    fillRoundedRect(pixels, rect, radius, tint);
    strokeRoundedRect(pixels, rect, radius, 2.0f, scaled(tint, 0.55f));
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
    auto limb = [&](Vec2 a, Vec2 b) { pixelLine(pixels.apply(a), pixels.apply(b), stroke, tint); };
    const Vec2 neck{x, y + h * 0.70f}, hip{x, y + h * 0.40f}, shoulder{x, y + h * 0.62f};
    const float head = std::min(w, h) * 0.12f;
    fillRoundedRect(pixels, Rect(x - head, y + h * 0.82f - head, 2 * head, 2 * head), head, tint);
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
