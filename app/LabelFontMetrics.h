#pragma once

#include <cstdint>
#include <unordered_map>

#include "app/FontMetrics.h"

// Measures text the way the engine's labels lay it out, straight through the installed
// text metrics (system font) and the bitmap font files, without making labels. What the
// text windows draw on screen. System-font sizes of single characters are cached per font
// size and character until other text metrics are installed.
class LabelFontMetrics final : public FontMetrics {
public:
    eng::Size systemLabelSize(std::string_view text, float fontSize) const override;
    eng::Size bitmapLabelSize(std::string_view text, const std::string& fontFile) const override;

    // The one instance the text windows share.
    static const LabelFontMetrics& shared();

private:
    mutable std::unordered_map<uint64_t, eng::Size> characters_;
    mutable uint64_t installCount_ = 0;
};
