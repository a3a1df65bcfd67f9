#pragma once

// A measure like the desktop's system font rather than the fixed one: letters and digits
// narrower than the fixed advance and spaces much narrower still, so layouts that lean on
// the width of a run of spaces, or on how wide some digits are, show their faults in tests.
#include <string>

#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace eng {

class NarrowFontMetrics final : public TextMetrics {
public:
    static constexpr float kAdvance = 0.48f;
    static constexpr float kSpace = 0.25f;

    float lineWidth(const std::string& line, const std::string&, float fontSize) const override {
        float width = 0;
        for (std::size_t i = 0; i < line.size();) {
            const char c = line[i];
            nextCodePoint(line, i);
            width += (c == ' ' ? kSpace : kAdvance) * fontSize;
        }
        return width;
    }
    float lineHeight(const std::string&, float fontSize) const override { return FixedTextMetrics::kLineHeight * fontSize; }
};

// Installs a measure for its own life.
class InstalledTextMetrics {
public:
    explicit InstalledTextMetrics(const TextMetrics* metrics) { TextMetrics::install(metrics); }
    ~InstalledTextMetrics() { TextMetrics::install(nullptr); }
    InstalledTextMetrics(const InstalledTextMetrics&) = delete;
    InstalledTextMetrics& operator=(const InstalledTextMetrics&) = delete;
};

}  // namespace eng
