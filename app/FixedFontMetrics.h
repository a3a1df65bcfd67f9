#pragma once

#include "app/FontMetrics.h"
#include "engine/TextMetrics.h"

// Deterministic metrics of the headless backend: the engine's fixed measure (every
// character advances 0.6 x the size, a line is 1.2 x the size high), counting
// characters the way the text windows walk them. Bitmap fonts have a nominal size
// (full-size file 72, half-size file 36).
class FixedFontMetrics final : public FontMetrics {
public:
    FixedFontMetrics(float fullSizeBitmap = 72, float halfSizeBitmap = 36)
        : fullSizeBitmap_(fullSizeBitmap), halfSizeBitmap_(halfSizeBitmap) {}

    eng::Size systemLabelSize(std::string_view text, float fontSize) const override;
    eng::Size bitmapLabelSize(std::string_view text, const std::string& fontFile) const override;

    static constexpr float kAdvance = eng::FixedTextMetrics::kAdvance;
    static constexpr float kLineHeight = eng::FixedTextMetrics::kLineHeight;

private:
    static eng::Size sizeAt(std::string_view text, float size);
    float fullSizeBitmap_;
    float halfSizeBitmap_;
};
