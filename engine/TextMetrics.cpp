#include "engine/TextMetrics.h"

namespace eng {

namespace {
const FixedTextMetrics kFixed;
const TextMetrics* installed = &kFixed;
}  // namespace

const TextMetrics& TextMetrics::current() { return *installed; }

void TextMetrics::install(const TextMetrics* metrics) { installed = metrics ? metrics : &kFixed; }

float FixedTextMetrics::lineWidth(const std::string& line, const std::string&, float fontSize) const {
    return static_cast<float>(utf8Length(line)) * kAdvance * fontSize;
}

float FixedTextMetrics::lineHeight(const std::string&, float fontSize) const { return kLineHeight * fontSize; }

}  // namespace eng
