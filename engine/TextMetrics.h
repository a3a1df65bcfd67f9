#pragma once

#include <cstddef>
#include <cstdint>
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
    // Width of a run of `characters` characters whose own widths add up to `widthSum`:
    // wrapping grows a line by one character at a time with it. By default the sum.
    virtual float runWidth(float widthSum, std::size_t characters, const std::string& fontName, float fontSize) const;

    static const TextMetrics& current();
    // Null goes back to the fixed measure. The metrics must outlive their installation.
    static void install(const TextMetrics* metrics);
    // Goes up with every install, so caches of measures know when theirs are stale.
    static uint64_t installCount();
};

// The fixed measure.
class FixedTextMetrics final : public TextMetrics {
public:
    static constexpr float kAdvance = 0.6f;
    static constexpr float kLineHeight = 1.2f;
    float lineWidth(const std::string& line, const std::string& fontName, float fontSize) const override;
    float lineHeight(const std::string& fontName, float fontSize) const override;
    // Counted as lineWidth counts, so a wrapped line is exactly as wide as it measures.
    float runWidth(float widthSum, std::size_t characters, const std::string& fontName, float fontSize) const override;
};

}  // namespace eng
