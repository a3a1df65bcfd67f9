/*
 * Lays text out into lines once and draws the stored result each frame. Changes to font, size or
 * box go through updateLayout, which wraps and measures the text, shrinks it if the box is too low
 * and sets the content size. Alignment, outline, colour and opacity do not affect the measuring,
 * so draw just reads their current values into run_, next to the text that updateLayout left
 * there.
 */
#include "engine/Label.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"
#include "engine/TextMetrics.h"

namespace eng {

namespace {
// 255 leaves the other factor as it is; fractions are dropped, so 128 with 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }
}  // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    // The negated test also refuses NaN.
    if (!(fontSize > 0)) {
        log("Label::createWithSystemFont: font size %f is not above 0", fontSize);
        return false;
    }
    fontName_ = fontName;
    fontSize_ = fontSize;
    // A side of 0, or a negative one raised to 0, is not fixed: it takes the measured size of the
    // text, and without a height nothing is shrunk.
    dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    return initWithText(text);
}

void Label::setSystemFontName(const std::string& fontName) {
    fontName_ = fontName;
    updateLayout();
}

void Label::setSystemFontSize(float fontSize) {
    // A bad size is ignored here and the old one kept, whereas init fails on it.
    if (!(fontSize > 0)) return;
    fontSize_ = fontSize;
    updateLayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    updateLayout();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
}

void Label::enableOutline(const Color4B& color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0.0f, width);
}

void Label::updateLayout() {
    const TextMetrics& metrics = TextMetrics::current();
    // A box too low for the wrapped text takes it in a smaller size, 5 % at a time down to
    // half the size, so a font wider than the one the box was made for still fits in it.
    fittedFontSize_ = fontSize_;
    lines_ = wrapText(getString(), fontName_, fittedFontSize_, dimensions_.width, metrics);
    Size measured = measureLines(lines_, fontName_, fittedFontSize_, metrics);
    for (int step = 1; dimensions_.height > 0 && measured.height > dimensions_.height && step <= kFitSteps; ++step) {
        // Each step is taken from fontSize_, not from the last fitted size, so 40 goes to 38, 36,
        // 34. The text is wrapped again each time because smaller letters can break differently.
        // If the last step is still too tall, that size is kept and the text is higher than the
        // box.
        fittedFontSize_ = fontSize_ * (1.0f - 0.05f * static_cast<float>(step));
        lines_ = wrapText(getString(), fontName_, fittedFontSize_, dimensions_.width, metrics);
        measured = measureLines(lines_, fontName_, fittedFontSize_, metrics);
    }
    // The lines as laid out here, so every backend breaks them the same way.
    run_.text.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) run_.text += '\n';
        run_.text += lines_[i];
    }
    // A fixed side keeps the box's size even where the text is smaller or larger.
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : measured.width,
                        dimensions_.height > 0 ? dimensions_.height : measured.height));
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
    if (getString().empty()) return;
    const Color3B& tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Only the text carries over from updateLayout; the rest is filled in on each draw, so a tint
    // or fade needs no new layout.
    TextRun& run = run_;
    run.fontName = fontName_;
    run.fontSize = fittedFontSize_;
    run.color = Color4B(multiply(textColor_.r, tint.r), multiply(textColor_.g, tint.g), multiply(textColor_.b, tint.b),
                        multiply(textColor_.a, opacity));
    run.box = Rect(Vec2::ZERO, getContentSize());
    run.hAlign = hAlign_;
    run.vAlign = vAlign_;
    // The outline fades with the node but does not take its tint.
    run.outlineColor = Color4B(outlineColor_.r, outlineColor_.g, outlineColor_.b, multiply(outlineColor_.a, opacity));
    run.outlineWidth = outlineWidth_;
    renderer.drawText(world, run);
}

}  // namespace eng
