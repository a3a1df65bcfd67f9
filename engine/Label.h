#pragma once

#include <string>
#include <vector>

#include "engine/Color4B.h"
#include "engine/LabelBase.h"
#include "engine/Renderer.h"
#include "engine/TextAlignment.h"

namespace eng {

// Text in a system font by name and size, drawn by the backend. Without dimensions the
// content size is the text's measured size ("\n" breaks lines); with dimensions it is the
// box, the text wrapping to its width (a box height of 0 grows with the lines) and aligned
// in it; text too tall for the box is drawn smaller until it fits (down to half its size).
// Measured by TextMetrics::current().
//   Label* price = Label::createWithSystemFont("1200", "Arial", 40 * s, Size(400 * s, 48 * s),
//                                              TextHAlignment::Left, TextVAlignment::Top);
//   price->enableOutline(Color4B::BLACK, 2);
class Label final : public LabelBase {
public:
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);
    Label() = default;
    bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextHAlignment hAlign, TextVAlignment vAlign);

    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return fontSize_; }
    // The size the text is drawn in: the font size, or smaller where the box is too low for it.
    float getFittedFontSize() const { return fittedFontSize_; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment hAlign) { hAlign_ = hAlign; }
    void setVerticalAlignment(TextVAlignment vAlign) { vAlign_ = vAlign; }
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // The text's own colour, multiplied by the node's colour and opacity.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, float width);
    void disableOutline() { outlineWidth_ = 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    float getOutlineWidth() const { return outlineWidth_; }
    // The lines as laid out (after "\n" breaks and wrapping).
    const std::vector<std::string>& getLines() const { return lines_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    static constexpr int kFitSteps = 10;  // of 5 % each
    void updateLayout() override;

    std::string fontName_;
    float fontSize_ = 0;
    float fittedFontSize_ = 0;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    float outlineWidth_ = 0;
    std::vector<std::string> lines_;
    TextRun run_;  // reused by draw(); its text is the lines joined by "\n", set with them
};

}  // namespace eng
