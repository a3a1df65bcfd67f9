/*
 * Measures text with a font opened at a whole pixel size, then scales the result back to the size
 * asked for. Both methods get font and factor from fontFor, and turn to fixed_ when it yields no
 * font.
 */
#include "desktop/SdlTextMetrics.h"

#include <algorithm>
#include <cmath>

#include "desktop/SdlFonts.h"

namespace {

// The font at the size the text is drawn at (clamped), and the factor back to points.
TTF_Font* fontFor(SdlFonts& fonts, float fontSize, float& toPoints) {
    if (fontSize <= 0) return nullptr;
    const int pixels = std::clamp(static_cast<int>(std::lround(fontSize)), SdlFonts::kMinPixels, SdlFonts::kMaxPixels);
    // Rounding changes the size, so the factor undoes it: 12.4 rounded to 12 pixels gives 12.4 /
    // 12, about 1.033.
    toPoints = fontSize / pixels;
    return fonts.get(pixels);
}

}  // namespace

float SdlTextMetrics::lineWidth(const std::string& line, const std::string& fontName, float fontSize) const {
    float toPoints = 1.0f;
    TTF_Font* font = fontFor(fonts_, fontSize, toPoints);
    int width = 0;
    if (!font || TTF_SizeUTF8(font, line.c_str(), &width, nullptr) != 0) return fixed_.lineWidth(line, fontName, fontSize);
    return width * toPoints;
}

float SdlTextMetrics::lineHeight(const std::string& fontName, float fontSize) const {
    float toPoints = 1.0f;
    TTF_Font* font = fontFor(fonts_, fontSize, toPoints);
    if (!font) return fixed_.lineHeight(fontName, fontSize);
    return TTF_FontLineSkip(font) * toPoints;
}
