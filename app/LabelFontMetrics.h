#pragma once

#include "app/FontMetrics.h"

// Measures text the way the engine's labels lay it out: a throw-away label of the
// text, read for its unscaled content size. What the text windows draw on screen.
class LabelFontMetrics final : public FontMetrics {
public:
    eng::Size systemLabelSize(std::string_view text, float fontSize) const override;
    eng::Size bitmapLabelSize(std::string_view text, const std::string& fontFile) const override;

    // The one instance the text windows share.
    static const LabelFontMetrics& shared();
};
