#include "engine/LabelBMFont.h"

#include <algorithm>

#include "engine/BitmapFont.h"
#include "engine/Renderer.h"
#include "engine/StandInSizes.h"
#include "engine/TextLayout.h"
#include "engine/TextMetrics.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"

namespace eng {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return createAutoreleased<LabelBMFont>(text, fntFile);
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile) {
    fntFile_ = fntFile;
    font_ = BitmapFont::load(fntFile);
    if (font_) {
        for (const std::string& page : font_->pages) {
            Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance().addImage(page);
            if (!texture || texture->isStandIn()) {  // without its pictures the font cannot be drawn
                font_ = nullptr;
                pages_.clear();
                break;
            }
            pages_.pushBack(texture);
        }
    }
    fallbackSize_ = StandInSizes::fontSizeFor(fntFile);
    return initWithText(text);
}

void LabelBMFont::updateLayout() {
    glyphs_.clear();
    if (!font_) {
        layoutFallback();
        return;
    }
    const std::string& text = getString();
    const float lineHeight = font_->lineHeight;
    int lines = 1;
    for (char c : text) lines += c == '\n';
    const float height = lines * lineHeight;
    float width = 0;
    float x = 0;
    float top = height;
    uint32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const uint32_t code = nextCodePoint(text, i);
        if (code == '\n') {
            x = 0;
            top -= lineHeight;
            previous = 0;
            continue;
        }
        const BitmapFont::Glyph* g = font_->glyph(code);
        if (!g) continue;  // not in the font
        x += font_->kerningBetween(previous, code);
        previous = code;
        if (g->rect.size.width > 0 && g->rect.size.height > 0 && g->page >= 0 &&
            static_cast<std::size_t>(g->page) < pages_.size()) {
            const Rect dest(x + g->xOffset, top - g->yOffset - g->rect.size.height, g->rect.size.width,
                            g->rect.size.height);
            glyphs_.push_back({g->page, g->rect, dest});
            width = std::max(width, dest.getMaxX());
        }
        x += g->xAdvance;
        width = std::max(width, x);
    }
    setContentSize(Size(width, height));
}

void LabelBMFont::layoutFallback() {
    const TextMetrics& metrics = TextMetrics::current();
    setContentSize(measureLines(wrapText(getString(), {}, fallbackSize_, 0, metrics), {}, fallbackSize_, metrics));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& world) {
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (!font_) {
        if (getString().empty()) return;
        TextRun run;
        run.text = getString();
        run.fontSize = fallbackSize_;
        run.color = color;
        run.box = Rect(Vec2::ZERO, getContentSize());
        renderer.drawText(world, run);
        return;
    }
    TexturedQuad quad;
    quad.color = color;
    for (const PlacedGlyph& g : glyphs_) {
        quad.texture = pages_.at(static_cast<std::size_t>(g.page));
        quad.source = g.source;
        quad.dest = g.dest;
        renderer.drawQuad(world, quad);
    }
}

}  // namespace eng
