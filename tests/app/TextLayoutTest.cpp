/*
 * Checks where the layout puts characters and how it splits text into lines and pages, by
 * comparing exact coordinates. Each test takes the settings of the fixture, changes what it needs,
 * runs the text through lay and reads glyphs, page count or measured width from the result. Fixed
 * metrics make the expected numbers plain sums of 30 and 60, with y falling as lines go down.
 * Glyph indexes count drawn characters, so markup and the bytes of a multi-byte character must be
 * left out when an index is worked out.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FixedFontMetrics.h"
#include "app/TextLayout.h"
#include "engine/LogCapture.h"

namespace {

// Font size 50 at the fixed metrics: every character advances 30 and a line is 60 high.
class TextLayoutTest : public ::testing::Test {
protected:
    // A box 1000 wide takes 33 characters a line (990), and 200 high takes three lines of 60.
    // Preset 2 keeps the box width it is given, so tests about growing boxes must set another
    // preset.
    TextLayoutSettings settings() const {
        TextLayoutSettings s;
        s.preset = 2;
        s.origin = {0, 0};
        s.boxSize = {1000, 200};
        s.fontSize = 50;
        s.textColour = {10, 20, 30};
        s.metrics = ScreenMetrics::fromVisibleSize({1920, 1080});
        return s;
    }
    TextLayoutResult lay(const std::string& text, const TextLayoutSettings& s) const {
        return TextLayout::layout(text, s, fonts_);
    }
    TextLayoutResult lay(const std::string& text) const { return lay(text, settings()); }

    static std::string repeat(const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    }
    // Positions and page marks are lost here: a line break leaves no trace in the joined string,
    // so tests of wrapping look at the glyphs themselves.
    static std::string joined(const TextLayoutResult& r) {
        std::string out;
        for (const LaidGlyph& g : r.glyphs) out += g.text;
        return out;
    }

    // Passed to each layout call by lay; the expected coordinates in these tests follow from its
    // advances and would all shift with them.
    FixedFontMetrics fonts_;
    // Three bytes but one glyph with an advance of 30, so repeat(kHangul, 14) leaves the cursor at
    // 420, not at 1260.
    static constexpr const char* kHangul = "\xED\x95\x9C";  // one Korean syllable
};

TEST_F(TextLayoutTest, ColourTagsAreNotDrawn) {
    const TextLayoutResult r = lay("[r]Red[/] Plain");
    EXPECT_EQ(joined(r), "Red Plain");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.glyphs[i].colour, (eng::Color3B{255, 71, 71}));
    // The space after the closing tag is glyph 3 and already has the colour from the settings
    // again.
    for (std::size_t i = 3; i < r.glyphs.size(); ++i) EXPECT_EQ(r.glyphs[i].colour, (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(r.glyphs[0].position, (eng::Vec2{0, 0}));
    EXPECT_EQ(r.glyphs[1].position, (eng::Vec2{30, 0}));
}

TEST_F(TextLayoutTest, OneTagHoldsSeveralCodes) {
    // The drawn characters are a0 b1 c2 d3 e4 f5 x6. The tag before c both colours and breaks the
    // line, while the unknown code before e changes nothing, so red lasts until x.
    const TextLayoutResult r = lay("ab[rn]cd[q]ef[gk]x");
    EXPECT_EQ(joined(r), "abcdefx");
    EXPECT_EQ(r.glyphs[2].position, (eng::Vec2{0, -60}));  // n broke the line
    EXPECT_EQ(r.glyphs[2].colour, (eng::Color3B{255, 71, 71}));
    EXPECT_EQ(r.glyphs[4].colour, (eng::Color3B{255, 71, 71}));  // q is no code
    EXPECT_EQ(r.glyphs[6].colour, (eng::Color3B{0, 0, 0}));      // the last code of a tag wins
}

TEST_F(TextLayoutTest, UnclosedTagHidesTheRest) {
    EXPECT_EQ(joined(lay("shown[r hidden")), "shown");
    EXPECT_EQ(lay("").glyphs.size(), 0u);
    // Empty text gives no page at all, so a caller can't count on a first page being there.
    EXPECT_EQ(lay("").pageCount, 0);
}

TEST_F(TextLayoutTest, LineBreakUsesSystemFontHeightAlsoForBitmapFont) {
    TextLayoutSettings s = settings();
    s.systemFont = false;
    const TextLayoutResult r = lay("A[n]B", s);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.glyphs[1].position, (eng::Vec2{0, -60}));  // 1.2 x 50, not the bitmap font's height
    EXPECT_EQ(r.bitmapFont, "Font/bf_fhd.fnt");
    EXPECT_FLOAT_EQ(r.glyphScale, 0.65f);
    // Bitmap glyphs advance by their unscaled width / 1.8 (0.6 x 72 / 1.8 = 24).
    const TextLayoutResult two = lay("AB", s);
    EXPECT_EQ(two.glyphs[1].position, (eng::Vec2{24, 0}));
}

TEST_F(TextLayoutTest, EnglishWordPastTheThirdMovesWhole) {
    // 14 syllables put the cursor at 420 (beyond 0.35 x 1000); the word would reach 1050.
    const std::string word = "ABCDEFGHIJKLMNOPQRSTU";
    const TextLayoutResult r = lay(repeat(kHangul, 14) + word);
    EXPECT_EQ(r.glyphs[14].position, (eng::Vec2{0, -60}));
    // Confirms that the 14 syllables made exactly 14 glyphs, so the position above is that of the
    // word's first letter.
    EXPECT_EQ(r.glyphs[14].text, "A");
}

TEST_F(TextLayoutTest, EnglishWordBeforeTheThirdSplitsAtTheThird) {
    // Starting at 300 the word keeps its letters up to 350 and breaks at the first letter beyond.
    const std::string word = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The word is 780 wide and would end at 1080, so it can't stay whole. A sits at 300 and B at
    // 330; C would start at 360, beyond 350, and opens the next line.
    const TextLayoutResult r = lay(repeat(kHangul, 10) + word);
    EXPECT_EQ(r.glyphs[10].position, (eng::Vec2{300, 0}));
    EXPECT_EQ(r.glyphs[11].position, (eng::Vec2{330, 0}));
    EXPECT_EQ(r.glyphs[12].position, (eng::Vec2{0, -60}));
}

TEST_F(TextLayoutTest, ShortWordsStayOnTheLine) {
    // The cursor is past the third here too, but the text ends at 570, inside the box, so nothing
    // moves: a is at 420, the space at 480 and d, glyph 18, at 540.
    const TextLayoutResult r = lay(repeat(kHangul, 14) + "ab cd");
    EXPECT_EQ(r.glyphs[14].position, (eng::Vec2{420, 0}));
    EXPECT_EQ(r.glyphs[18].position, (eng::Vec2{540, 0}));
}

TEST_F(TextLayoutTest, KoreanWrapsAtAnyCharacter) {
    const TextLayoutResult r = lay(repeat(kHangul, 40));
    // Glyph 32 ends at 990 and still fits; glyph 33 would end at 1020 and wraps.
    EXPECT_EQ(r.glyphs[32].position, (eng::Vec2{960, 0}));
    EXPECT_EQ(r.glyphs[33].position, (eng::Vec2{0, -60}));
}

TEST_F(TextLayoutTest, PagesAreLaidOverTheSameBox) {
    // Box height 130 holds two lines of 60.
    TextLayoutSettings s = settings();
    s.boxSize = {300, 130};
    const TextLayoutResult r = lay(repeat(kHangul, 50), s);  // 10 a line, 5 lines
    EXPECT_EQ(r.pageCount, 3);
    EXPECT_EQ(r.glyphs[10].position, (eng::Vec2{0, -60}));
    // A third line would need a height of 180, more than 130, so glyph 20 returns to the origin as
    // the start of page two.
    EXPECT_EQ(r.glyphs[20].position, (eng::Vec2{0, 0}));
    EXPECT_TRUE(r.glyphs[20].startsPage);
    EXPECT_TRUE(r.glyphs[40].startsPage);
    int starts = 0;
    for (const LaidGlyph& g : r.glyphs) starts += g.startsPage ? 1 : 0;
    // The first glyph of the text carries no mark, so the marks number one less than the pages.
    EXPECT_EQ(starts, 2);
}

TEST_F(TextLayoutTest, CentredLinesShareOneShift) {
    TextLayoutSettings s = settings();
    s.alignment = AlignCentre;
    const TextLayoutResult r = lay("AAAA[n]BB", s);
    // The width is taken over the whole text, not line by line: the six letters of both lines give
    // 180. Half of it, 90, shifts the long and the short line alike.
    EXPECT_FLOAT_EQ(r.measuredWidth, 180);
    EXPECT_EQ(r.glyphs[0].position, (eng::Vec2{-90, 0}));
    EXPECT_EQ(r.glyphs[4].position, (eng::Vec2{-90, -60}));

    s.alignment = AlignRight;
    // Right alignment shifts by the full measured width, here two letters of 30.
    EXPECT_EQ(lay("AB", s).glyphs[0].position, (eng::Vec2{-60, 0}));
}

TEST_F(TextLayoutTest, MeasuringStopsPastTheBox) {
    TextLayoutSettings s = settings();
    s.alignment = AlignCentre;
    s.boxSize = {100, 200};
    // Three letters reach 90, still inside, so a fourth is added before the measuring stops; the
    // result can exceed the box by part of a character.
    EXPECT_FLOAT_EQ(lay("ABCDEFGH", s).measuredWidth, 120);  // stops at the first width beyond 100
}

TEST_F(TextLayoutTest, BalloonBoxGrowsWithItsText) {
    TextLayoutSettings s = settings();
    s.preset = 11;
    const TextLayoutResult r = lay("[y]Hi[/] there", s);
    EXPECT_FLOAT_EQ(r.measuredWidth, 8 * 30);
    // Tags add no width, so eight drawn characters count. The box goes from 1000 to 315: it
    // follows the text down as well as up.
    EXPECT_FLOAT_EQ(r.boxSize.width, 8 * 30 + 75);
    s.preset = 2;
    EXPECT_FLOAT_EQ(lay("Hi", s).boxSize.width, 1000);
}

// Left-aligned balloons of 19, 20 and 23 measure their text as centred ones do: a short text
// stays on one line; 19 and 20 wrap a long one at the width measured up to 1.5 boxes, 23
// (no measuring limit) never wraps.
TEST_F(TextLayoutTest, LeftAlignedBalloonsWrapAtTheirMeasuredWidth) {
    struct Case {
        DialType preset;
        float box;
        std::string text;
        float width;  // the box after the layout
        bool oneLine;
    };
    const std::string longText = repeat("word ", 20);  // 100 characters, 3000 wide
    // For a box of 300 the limit is 450. Fifteen characters make exactly 450, which isn't beyond
    // it, so a sixteenth is counted: 480 + 75 = 555. The 17 characters of the short text need 510
    // and still fit on one line.
    const Case cases[] = {
        {19, 300, "Hello brave world", 16 * 30 + 75, true},  // measuring stopped beyond 450
        {20, 300, "Hello brave world", 16 * 30 + 75, true},
        {23, 500, "Hello brave world", 17 * 30 + 75, true},
        {19, 300, longText, 16 * 30 + 75, false},
        {23, 500, longText, 100 * 30 + 75, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.preset) + " " + c.text);
        TextLayoutSettings s = settings();
        s.preset = c.preset;
        s.boxSize = {c.box, 70};
        const TextLayoutResult r = lay(c.text, s);
        EXPECT_FLOAT_EQ(r.boxSize.width, c.width);
        bool oneLine = r.pageCount == 1;  // a box 70 high holds one line: each wrap starts a page
        for (const LaidGlyph& g : r.glyphs) {
            oneLine = oneLine && g.position.y == 0;
            // The right edge of the glyph is checked, not its start, so a wrap that comes one
            // character late fails here.
            EXPECT_LE(g.position.x + 30, r.boxSize.width);
        }
        EXPECT_EQ(oneLine, c.oneLine);
    }
}

TEST_F(TextLayoutTest, BalloonNeverGrowsPastTheScreen) {
    // Must exist before the layout runs, as it has to catch the message logged during it.
    eng::LogCapture log;
    TextLayoutSettings s = settings();
    s.preset = 12;
    const TextLayoutResult r = lay(repeat("A", 100), s);
    // The limit is 1824: 60 letters reach 1800, and the 61st makes 1830.
    EXPECT_FLOAT_EQ(r.measuredWidth, 1830);  // first width beyond 0.95 x 1920
    EXPECT_TRUE(log.contains("화면보다 더 커지면 안된다"));
}

TEST_F(TextLayoutTest, SingleLabelTakesTheWholeText) {
    TextLayoutSettings s = settings();
    s.preset = 21;
    s.singleLabel = true;
    s.origin = {100, 100};
    // The single label doesn't read markup: the tag stays in the text, leaves the colour alone and
    // counts in the width, six characters for 180.
    const TextLayoutResult r = lay("[r]Hey", s);
    ASSERT_EQ(r.glyphs.size(), 1u);
    EXPECT_EQ(r.glyphs[0].text, "[r]Hey");
    EXPECT_EQ(r.glyphs[0].position, (eng::Vec2{100, 130}));
    EXPECT_EQ(r.glyphs[0].colour, (eng::Color3B{10, 20, 30}));
    EXPECT_EQ(r.anchor, (eng::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(r.boxSize.width, 6 * 30);

    s.systemFont = false;
    // Here the bitmap width is multiplied by the glyph scale, without the division by 1.8 used for
    // advancing glyph by glyph: 3 x 43.2 x 0.65 = 84.24.
    EXPECT_FLOAT_EQ(lay("Hey", s).boxSize.width, 3 * 0.6f * 72 * 0.65f);
}

TEST_F(TextLayoutTest, MalformedTextStaysInBounds) {
    const std::string broken = std::string("ok[r]\xF0\x9F") ;
    const TextLayoutResult r = lay(broken);
    ASSERT_EQ(r.glyphs.size(), 3u);
    // The lead byte asks for four bytes but two are left, so those two form the last glyph and
    // nothing is read past the end.
    EXPECT_EQ(r.glyphs[2].text, "\xF0\x9F");
    // The explicit length keeps the NUL and the letters after it in the string; the layout itself
    // has to stop at the NUL.
    EXPECT_EQ(joined(lay(std::string("ab\0cd", 5))), "ab");
    EXPECT_EQ(lay("caf\xC3\xA9").glyphs.size(), 4u);
}

}  // namespace
