#pragma once

#include <string>
#include <vector>

#include "engine/Size.h"

namespace eng {

class TextMetrics;

// Breaks UTF-8 text into lines: at every "\n", and, when maxWidth is above 0, before the
// word (or, in text without spaces, the character) that would overflow it. The space at a
// break is dropped. Empty text is one empty line.
std::vector<std::string> wrapText(const std::string& text, const std::string& fontName, float fontSize,
                                  float maxWidth, const TextMetrics& metrics);

// The widest line's width by the lines' height.
Size measureLines(const std::vector<std::string>& lines, const std::string& fontName, float fontSize,
                  const TextMetrics& metrics);

}  // namespace eng
