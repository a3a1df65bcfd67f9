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

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes do not start a character
    }
    return count;
}

}  // namespace eng
