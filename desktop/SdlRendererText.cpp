// The desktop renderer's text: labels from the text cache, or bars when there is no font.
#include <algorithm>
#include <cmath>

#include "desktop/DrawHelpers.h"
#include "desktop/PixelBlend.h"
#include "desktop/SdlRenderer.h"
#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace {

using eng::Color4B;
using eng::Rect;
using eng::Vec2;

constexpr SDL_FPoint kWholeTexture[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// The outline's opacity as a share of the fill's, so a fading label keeps its cached picture.
uint8_t relativeAlpha(uint8_t part, uint8_t whole) {
    return whole == 0 ? 0 : static_cast<uint8_t>(std::min(255, (part * 255 + whole / 2) / whole));
}

}  // namespace

void SdlRenderer::drawText(const eng::AffineTransform& world, const eng::TextRun& run) {
    if (run.text.empty() || run.color.a == 0 || run.fontSize <= 0 || clippedAway()) return;
    const eng::AffineTransform pixels = toPixels(world);
    const float scale = pixelScale(pixels);
    SdlTextCache::Style style;
    style.pixelSize = std::clamp(static_cast<int>(std::lround(run.fontSize * scale)), SdlFonts::kMinPixels, SdlFonts::kMaxPixels);
    const float perUnit = style.pixelSize / run.fontSize;  // texture pixels per node unit
    const Rect& box = run.box;
    // Labels break their lines themselves; a little slack keeps a line that fits at the
    // measured size from breaking again at the drawn size.
    style.wrapPixels = box.size.width > 0 ? static_cast<int>(std::lround(box.size.width * perUnit * 1.05f)) + 2 : 0;
    style.align = run.hAlign;
    style.outlinePixels = run.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(run.outlineWidth * perUnit))) : 0;
    style.color = draw::withAlpha(run.color, 255);
    style.outlineColor = draw::withAlpha(run.outlineColor, relativeAlpha(run.outlineColor.a, run.color.a));
    if (style.outlinePixels > 0 && style.outlineColor.a == 0) style.outlinePixels = 0;
    SdlTextCache::Entry* entry = texts_.get(run.text, style);
    if (!entry) {
        if (!fonts_.hasFont()) drawTextBoxes(pixels, run);
        return;
    }
    // The fill's box is aligned in the run's box; the outline reaches around it.
    const float w = entry->fillWidth / perUnit;
    const float h = entry->fillHeight / perUnit;
    float x = box.getMinX();
    if (run.hAlign == eng::TextHAlignment::Center) x += (box.size.width - w) / 2;
    if (run.hAlign == eng::TextHAlignment::Right) x += box.size.width - w;
    float y = box.getMaxY() - h;
    if (run.vAlign == eng::TextVAlignment::Center) y = box.getMinY() + (box.size.height - h) / 2;
    if (run.vAlign == eng::TextVAlignment::Bottom) y = box.getMinY();
    const Rect picture(x - entry->fillX / perUnit, y - (entry->height - entry->fillHeight - entry->fillY) / perUnit,
                       entry->width / perUnit, entry->height / perUnit);
    const Color4B opacity{255, 255, 255, run.color.a};
    SDL_Rect target;
    // World y up, screen y down; the same scale both ways.
    const bool plain = pixels.a > 0 && pixels.d < 0 && std::fabs(pixels.a + pixels.d) <= 0.02f * pixels.a;
    if (plain && pixelBox(pixels, picture, target)) {
        // Upright and unstretched: copied pixel for pixel from its rounded corner, never resampled.
        target.w = entry->width;
        target.h = entry->height;
        clearBeforeDrawing();
        uncover(target);
        if (canvas_ && entry->picture && opacity.a == 255) {
            SDL_RenderFlush(renderer_);  // what SDL has queued lies beneath
            PixelBlend::copyPicture(canvas_, {viewport_.x, viewport_.y}, canvasClip(), entry->picture, {target.x, target.y});
            return;
        }
        SDL_Texture* texture = texts_.texture(*entry);
        if (!texture) return;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, opacity.a);
        SDL_RenderCopy(renderer_, texture, nullptr, &target);
        return;
    }
    if (SDL_Texture* texture = texts_.texture(*entry)) drawTexture(pixels, texture, picture, kWholeTexture, opacity, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTextBoxes(const eng::AffineTransform& pixels, const eng::TextRun& run) {
    // No font at all: one translucent bar a line, as long as the fixed measure says.
    const float lineHeight = run.fontSize * eng::FixedTextMetrics::kLineHeight;
    float top = run.box.getMaxY();
    std::size_t start = 0;
    while (start <= run.text.size()) {
        std::size_t end = run.text.find('\n', start);
        if (end == std::string::npos) end = run.text.size();
        const std::size_t chars = eng::utf8Length(std::string_view(run.text).substr(start, end - start));
        const Color4B c = draw::withAlpha(run.color, eng::multiplyChannel(run.color.a, 160));
        const float width = chars * run.fontSize * eng::FixedTextMetrics::kAdvance;
        fillRoundedRect(pixels, Rect(run.box.getMinX(), top - run.fontSize, width, run.fontSize), 0.0f, c);
        top -= lineHeight;
        start = end + 1;
    }
}
