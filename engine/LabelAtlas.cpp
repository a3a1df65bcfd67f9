#include "engine/LabelAtlas.h"

#include "engine/ColorContrast.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextMetrics.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startChar) {
    return createAutoreleased<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startChar);
}

LabelAtlas::~LabelAtlas() = default;

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startChar) {
    if (itemWidth <= 0 || itemHeight <= 0) {
        log("LabelAtlas: cells of %d x %d in \"%s\" have no size", itemWidth, itemHeight, charMapFile.c_str());
        return false;
    }
    texture_ = TextureCache::getInstance().addImage(charMapFile);
    if (!texture_) return false;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // Whole cells only: a picture 300 pixels wide with cells of 28 gives 10 columns, and the last
    // 20 pixels are ignored.
    columns_ = static_cast<int>(texture_->getPixelsWide()) / itemWidth;
    rows_ = static_cast<int>(texture_->getPixelsHigh()) / itemHeight;
    // Chosen so that the font size times kLineHeight gives back the cell height.
    standInRun_.fontSize = static_cast<float>(itemHeight) / FixedTextMetrics::kLineHeight;
    standInRun_.outlineWidth = static_cast<float>(itemHeight) * 0.06f;
    standInRun_.vAlign = TextVAlignment::Center;
    colourStandInRun(standInRun_.color);
    // Runs updateLayout(), which reads the cell size, so the fields above must be set first.
    if (!initWithText(text)) return false;
    // Comes after initWithText(), which sets the anchor to the middle.
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

int LabelAtlas::cellOf(uint32_t code) const {
    // Signed, so codes below the start go negative: from '0' (48), '7' (55) gives 7, while '-'
    // (45) gives -3 and so -1.
    const long index = static_cast<long>(code) - startChar_;
    return index >= 0 && index < getCellCount() ? static_cast<int>(index) : -1;
}

void LabelAtlas::updateLayout() {
    // Counts code points, not bytes, to match draw(), which moves one cell for each code point.
    const float cells = static_cast<float>(utf8Length(getString()));
    setContentSize(Size(cells * static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)));
    standInRun_.text = getString();
}

void LabelAtlas::colourStandInRun(const Color4B& color) {
    standInRun_.color = color;
    // Digits drawn in place of their picture get an outline that stands out from their
    // colour, so they read on whatever lies under them.
    standInRun_.outlineColor =
        ColorContrast::luminance(color) > 0.35f ? Color4B{0, 0, 0, color.a} : Color4B{255, 255, 255, color.a};
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& world) {
    const std::string& text = getString();
    if (text.empty()) return;
    const Color3B& rgb = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    if (texture_->isStandIn()) {
        // The run's colour doubles as the record of what was drawn last.
        Color4B& shown = standInRun_.color;
        if (rgb.r == shown.r && rgb.g == shown.g && rgb.b == shown.b) {
            // Fading only: the outline, chosen by the colour's brightness, keeps its colour.
            shown.a = opacity;
            standInRun_.outlineColor.a = opacity;
        } else {
            colourStandInRun(Color4B(rgb, opacity));
        }
        standInRun_.box = Rect(Vec2::ZERO, getContentSize());
        renderer.drawText(world, standInRun_);
        return;
    }
    TexturedQuad quad;
    quad.texture = texture_;
    quad.color = Color4B(rgb, opacity);
    const auto w = static_cast<float>(itemWidth_);
    const auto h = static_cast<float>(itemHeight_);
    float x = 0;
    // nextCodePoint() advances i; x moves in the loop header so that a blank skipped by continue
    // still takes its width.
    for (std::size_t i = 0; i < text.size(); x += w) {
        const int cell = cellOf(nextCodePoint(text, i));
        if (cell < 0) continue;
        // Cell 13 of a map with 10 columns is column 3 of row 1, so cells of 28 x 36 start at (84,
        // 36). A map without cells never gets here, so columns_ is not 0.
        quad.source = Rect(static_cast<float>(cell % columns_) * w, static_cast<float>(cell / columns_) * h, w, h);
        quad.dest = Rect(x, 0, w, h);
        renderer.drawQuad(world, quad);
    }
}

}  // namespace eng
