/*
 * Places the glyphs once for each text change and keeps the rectangles in glyphs_, so draw() only
 * replays them as quads. Loading is all or nothing: a null font_ sends both sizing and drawing
 * down the system-font path. measure() uses the same loading and layout functions as a label,
 * without keeping pages or glyphs, so the two sizes agree.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>

#include "engine/BitmapFont.h"
#include "engine/Renderer.h"
#include "engine/StandIns.h"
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
    // The font, its pages and the fallback size must be in place before initWithText(), which lays
    // the text out.
    font_ = loadDrawable(fntFile, &pages_);
    fallbackSize_ = StandIns::fontSizeFor(fntFile);
    return initWithText(text);
}

Size LabelBMFont::measure(const std::string& text, const std::string& fntFile) {
    const BitmapFont* font = loadDrawable(fntFile, nullptr);
    if (!font) return fallbackSize(text, StandIns::fontSizeFor(fntFile));
    return layOut(*font, font->pages.size(), text, nullptr);
}

// Pages are added in the font's own order, because a glyph's page number is used as an index into
// them. One bad page clears those already added.
const BitmapFont* LabelBMFont::loadDrawable(const std::string& fntFile, RefVector<Texture2D>* pages) {
    const BitmapFont* font = BitmapFont::load(fntFile);
    if (!font) return nullptr;
    for (const std::string& page : font->pages) {
        Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance().addImage(page);
        if (!texture || texture->isStandIn()) {  // without its pictures the font cannot be drawn
            if (pages) pages->clear();
            return nullptr;
        }
        if (pages) pages->pushBack(texture);
    }
    return font;
}

void LabelBMFont::updateLayout() {
    glyphs_.clear();
    const std::string& text = getString();
    setContentSize(font_ ? layOut(*font_, pages_.size(), text, &glyphs_) : fallbackSize(text, fallbackSize_));
}

// Works with y pointing up, from the top line down. With a line height of 40, two lines give a
// height of 80 and tops at 80 and 40; a glyph 30 high with a yOffset of 5 on the first line has
// its bottom at 80 - 5 - 30 = 45.
Size LabelBMFont::layOut(const BitmapFont& font, std::size_t pageCount, const std::string& text,
                         std::vector<PlacedGlyph>* placed) {
    const float lineHeight = font.lineHeight;
    int lines = 1;
    // Empty text still counts as one line, and a trailing "\n" adds another.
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
            // Keeps a line's first glyph from being kerned against the last one of the line above.
            previous = 0;
            continue;
        }
        const BitmapFont::Glyph* g = font.glyph(code);
        // Neither x nor previous changes, so the neighbours of a skipped character are kerned as a
        // pair.
        if (!g) continue;  // not in the font
        x += font.kerningBetween(previous, code);
        previous = code;
        // A glyph with an empty rectangle or an unknown page is not placed but still advances x.
        // The page check also keeps the lookup in draw() within pages_.
        if (g->rect.size.width > 0 && g->rect.size.height > 0 && g->page >= 0 &&
            static_cast<std::size_t>(g->page) < pageCount) {
            const Rect dest(x + g->xOffset, top - g->yOffset - g->rect.size.height, g->rect.size.width,
                            g->rect.size.height);
            if (placed) placed->push_back({g->page, g->rect, dest});
            // A picture can reach past its advance: at x = 10 with offset 2, width 20 and advance
            // 18, the edge is 32 but the next x is 28.
            width = std::max(width, dest.getMaxX());
        }
        x += g->xAdvance;
        width = std::max(width, x);
    }
    return Size(width, height);
}

Size LabelBMFont::fallbackSize(const std::string& text, float fontSize) {
    const TextMetrics& metrics = TextMetrics::current();
    return measureLines(wrapText(text, {}, fontSize, 0, metrics), {}, fontSize, metrics);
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
