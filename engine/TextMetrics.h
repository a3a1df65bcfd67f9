#pragma once

#include <string>

#include "engine/Utf8.h"

namespace eng {

// Measures text for labels' layout. The engine's own measure is fixed (every character
// advances 0.6 x size, a line is 1.2 x size high), so layout is the same on every machine;
// a backend with real fonts may install its own for the life of its window.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of one line of UTF-8 text (no line break in it).
    virtual float lineWidth(const std::string& line, const std::string& fontName, float fontSize) const = 0;
    virtual float lineHeight(const std::string& fontName, float fontSize) const = 0;

    static const TextMetrics& current();
    // Null goes back to the fixed measure. The metrics must outlive their installation.
    static void install(const TextMetrics* metrics);
};

// The fixed measure.
class FixedTextMetrics final : public TextMetrics {
public:
    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;
    float lineWidth(const std::string& line, const std::string& fontName, float fontSize) const override;
    float lineHeight(const std::string& fontName, float fontSize) const override;
};

}  // namespace eng
