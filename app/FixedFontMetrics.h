#pragma once

#include "app/FontMetrics.h"

// Deterministic metrics of the headless backend: every character advances 0.6 x
// the size and a line is 1.2 x the size high. Bitmap fonts have a nominal size
// (full-size file 72, half-size file 36).
class FixedFontMetrics final : public FontMetrics {
public:
    FixedFontMetrics(float fullSizeBitmap = 72, float halfSizeBitmap = 36)
        : fullSizeBitmap_(fullSizeBitmap), halfSizeBitmap_(halfSizeBitmap) {}

    eng::Size systemLabelSize(std::string_view text, float fontSize) const override;
    eng::Size bitmapLabelSize(std::string_view text, const std::string& fontFile) const override;

    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;

private:
    static eng::Size sizeAt(std::string_view text, float size);
    float fullSizeBitmap_;
    float halfSizeBitmap_;
};
