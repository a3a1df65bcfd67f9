#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextLayout.h"
#include "engine/TextMetrics.h"

using namespace eng;

namespace {

// Widths that add up per character and differ between them: 'i' 2, a space 4, anything
// else 10 (so the wrap cannot lean on a uniform advance).
class UnevenMetrics final : public TextMetrics {
public:
    float lineWidth(const std::string& line, const std::string&, float) const override {
        float width = 0;
        for (std::size_t i = 0; i < line.size();) {
            const char c = line[i];
            nextCodePoint(line, i);
            width += c == 'i' ? 2 : c == ' ' ? 4 : 10;
        }
        return width;
    }
    float lineHeight(const std::string&, float) const override { return 12; }
};

TEST(TextWrapTest, LinesTakeTheLongestFittingRunAndBreakBeforeSpaces) {
    const UnevenMetrics metrics;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab ii cd", 30, {"ab ii", "cd"}},         // the space where it overflows is dropped
        {"abcd  ef", 30, {"abc", "d ", "ef"}},     // a long word is cut; the later break keeps one space
        {" abcd", 30, {" ab", "cd"}},              // a leading space is no break point
        {"abc", 30, {"abc"}},                      // exactly as wide as the box
        {"abc ", 30, {"abc"}},                     // the trailing space goes with the break
        {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", 15, {"\xED\x95\x9C", "\xEA\xB5\xAD", "\xEC\x96\xB4"}},
        {"ab\n\ncd", 30, {"ab", "", "cd"}},
        {"", 30, {""}},
        {"ab", 5, {"a", "b"}},                     // one character wider than the box still goes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapText(c.text, "Arial", 10, c.width, metrics), c.lines) << c.text;
    }
}

// The fixed measure wraps a line exactly where measuring the line would: 24-point
// characters are 14.4 wide, and a running sum of 55 of them rounds past 792.
TEST(TextWrapTest, FixedMeasureBreaksWhereTheLineMeasures) {
    const FixedTextMetrics fixed;
    const std::string text(100, 'a');
    for (float width : {144.0f, 792.0f}) {
        const std::vector<std::string> lines = wrapText(text, "Arial", 24, width, fixed);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(fixed.lineWidth(lines[0], "Arial", 24), width);
        EXPECT_GT(fixed.lineWidth(lines[0] + "a", "Arial", 24), width) << width;
    }
}

}  // namespace
