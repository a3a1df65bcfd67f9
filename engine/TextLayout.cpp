#include "engine/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

// One character of a paragraph: where it starts and its own width.
struct Character {
    std::size_t start;
    float width;
};

// Each character's width, measured once (ASCII ones once per paragraph).
std::vector<Character> measureCharacters(const std::string& paragraph, const std::string& fontName, float fontSize,
                                         const TextMetrics& metrics) {
    std::vector<Character> characters;
    characters.reserve(paragraph.size());
    std::array<float, 128> ascii;
    ascii.fill(-1);  // not measured yet
    for (std::size_t i = 0; i < paragraph.size();) {
        const std::size_t start = i;
        const uint32_t code = nextCodePoint(paragraph, i);
        const bool keep = code < ascii.size();
        float width = keep ? ascii[code] : -1;
        if (width < 0) {
            width = metrics.lineWidth(paragraph.substr(start, i - start), fontName, fontSize);
            if (keep) ascii[code] = width;
        }
        characters.push_back({start, width});
    }
    return characters;
}

// Breaks a paragraph in one walk over its characters' widths: each line takes the longest
// run that fits, preferably ending before a space (which the break drops).
void wrapParagraph(const std::string& paragraph, const std::string& fontName, float fontSize, float maxWidth,
                   const TextMetrics& metrics, std::vector<std::string>& lines) {
    const std::vector<Character> characters = measureCharacters(paragraph, fontName, fontSize, metrics);
    const std::size_t count = characters.size();
    auto byteAt = [&](std::size_t k) { return k < count ? characters[k].start : paragraph.size(); };
    auto isSpace = [&](std::size_t k) { return k < count && paragraph[characters[k].start] == ' '; };
    std::size_t first = 0;  // the line's first character
    bool broken = false;
    for (;;) {
        float sum = 0;
        std::size_t over = first;  // the first character that does not fit
        std::size_t lastSpace = count;
        for (; over < count; ++over) {
            sum += characters[over].width;
            if (metrics.runWidth(sum, over - first + 1, fontName, fontSize) > maxWidth) break;
            if (isSpace(over)) lastSpace = over;
        }
        if (over == count) break;  // the rest fits
        const std::size_t fit = std::max(over, first + 1);  // one character wider than the box still goes
        std::size_t cut = fit;
        std::size_t resume = fit;
        if (isSpace(fit)) {
            resume = fit + 1;
        } else if (lastSpace < count && lastSpace > first) {
            cut = lastSpace;
            resume = lastSpace + 1;
        }
        lines.push_back(paragraph.substr(byteAt(first), byteAt(cut) - byteAt(first)));
        first = resume;
        broken = true;
    }
    if (first < count || !broken) lines.push_back(paragraph.substr(byteAt(first)));
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, const std::string& fontName, float fontSize,
                                  float maxWidth, const TextMetrics& metrics) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0) {
            wrapParagraph(paragraph, fontName, fontSize, maxWidth, metrics, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Size measureLines(const std::vector<std::string>& lines, const std::string& fontName, float fontSize,
                  const TextMetrics& metrics) {
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, metrics.lineWidth(line, fontName, fontSize));
    return Size(width, static_cast<float>(lines.size()) * metrics.lineHeight(fontName, fontSize));
}

}  // namespace eng
