#pragma once

#include <string>
#include <string_view>

#include "engine/Size.h"

// Measures labels for the text layout: the unscaled content size a label of the
// given text would have. The engine's labels answer it on screen; the fixed
// metrics answer it in tests.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // A system-font label ("Arial") of text at the font size.
    virtual eng::Size systemLabelSize(std::string_view text, float fontSize) const = 0;
    // A bitmap-font label of text in the font file.
    virtual eng::Size bitmapLabelSize(std::string_view text, const std::string& fontFile) const = 0;
};
