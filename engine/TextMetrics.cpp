/*
 * Keeps one process-wide text measure, which starts as the fixed one, and a counter that moves
 * with each install. The fixed measure ignores the font name and works from the count of code
 * points and the size alone.
 */
#include "engine/TextMetrics.h"

namespace eng {

namespace {
const FixedTextMetrics kFixed;
const TextMetrics* installed = &kFixed;
uint64_t installs = 0;
}  // namespace

const TextMetrics& TextMetrics::current() { return *installed; }

void TextMetrics::install(const TextMetrics* metrics) {
    installed = metrics ? metrics : &kFixed;
    ++installs;
}

uint64_t TextMetrics::installCount() { return installs; }

float TextMetrics::runWidth(float widthSum, std::size_t, const std::string&, float) const { return widthSum; }

float FixedTextMetrics::lineWidth(const std::string& line, const std::string&, float fontSize) const {
    return static_cast<float>(utf8Length(line)) * kAdvance * fontSize;
}

float FixedTextMetrics::lineHeight(const std::string&, float fontSize) const { return kLineHeight * fontSize; }

// Ignores the sum: 10 characters at size 20 give 10 * 0.6 * 20 = 120 by the same product as
// lineWidth, with no rounding built up from adding.
float FixedTextMetrics::runWidth(float, std::size_t characters, const std::string&, float fontSize) const {
    return static_cast<float>(characters) * kAdvance * fontSize;
}

}  // namespace eng
