#include "engine/TextLayout.h"

#include <algorithm>

#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace eng {

namespace {

std::size_t nextCharacter(const std::string& s, std::size_t i) {
    nextCodePoint(s, i);
    return i;
}

void wrapParagraph(const std::string& paragraph, const std::string& fontName, float fontSize, float maxWidth,
                   const TextMetrics& metrics, std::vector<std::string>& lines) {
    std::string rest = paragraph;
    bool broken = false;
    while (!rest.empty() && metrics.lineWidth(rest, fontName, fontSize) > maxWidth) {
        // The longest prefix that fits, preferably ending before a space.
        std::size_t fit = 0;
        std::size_t lastSpace = std::string::npos;
        for (std::size_t i = 0; i < rest.size();) {
            const std::size_t next = nextCharacter(rest, i);
            if (metrics.lineWidth(rest.substr(0, next), fontName, fontSize) > maxWidth) break;
            if (rest[i] == ' ') lastSpace = i;
            fit = next;
            i = next;
        }
        if (fit == 0) fit = nextCharacter(rest, 0);  // one character wider than the box
        std::size_t cut = fit;
        std::size_t resume = fit;
        if (fit < rest.size() && rest[fit] == ' ') {
            resume = fit + 1;
        } else if (lastSpace != std::string::npos && lastSpace > 0) {
            cut = lastSpace;
            resume = lastSpace + 1;
        }
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, resume);
        broken = true;
    }
    if (!rest.empty() || !broken) lines.push_back(rest);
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
