#pragma once

#include "engine/TextMetrics.h"

class SdlFonts;

// Measures label text with the system font the desktop draws it in, so a label's size
// matches what is on screen; without a font it measures like the engine's fixed metrics.
class SdlTextMetrics final : public eng::TextMetrics {
public:
    explicit SdlTextMetrics(SdlFonts& fonts) : fonts_(fonts) {}

    float lineWidth(const std::string& line, const std::string& fontName, float fontSize) const override;
    float lineHeight(const std::string& fontName, float fontSize) const override;

private:
    SdlFonts& fonts_;
    eng::FixedTextMetrics fixed_;
};
