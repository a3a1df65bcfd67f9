/*
 * Measures labels and then reads back what the headless renderer was asked to draw for them.
 * System font labels are checked for size, wrapping and shrinking to a box, bitmap font and
 * character map labels for the picture cells they pick and where they put them. Both picture kinds
 * are also created without their files, where they must draw system text instead. Expected sizes
 * follow from the fixed metrics, 0.6 of the font size per character and 1.2 per line, unless a
 * test installs its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "MediaFixture.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/StandIns.h"
#include "engine/TextMetrics.h"

using namespace eng;

namespace {

class LabelTest : public MediaFixture {
protected:
    // Writes a font of just 'A', 'B' and the space, with a kerning of -2 between 'A' and 'B', so
    // that other characters count as missing. The page picture goes beside the font file, where
    // its bare name is looked up.
    void writeFont() {
        writeFile("Font/bf_fhd.fnt",
                  "info face=\"bf\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\r\n"
                  "common lineHeight=40 base=32 scaleW=128 scaleH=128 pages=1 packed=0\r\n"
                  "page id=0 file=\"bf_fhd_0.png\"\r\n"
                  "chars count=3\r\n"
                  "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22 page=0 chnl=15\r\n"
                  "char id=66 x=20 y=0 width=18 height=30 xoffset=0 yoffset=2 xadvance=19 page=0 chnl=15\r\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\r\n"
                  "kernings count=1\r\n"
                  "kerning first=65 second=66 amount=-2\r\n");
        writePng("Font/bf_fhd_0.png", 128, 128);
    }
    // Adds the node to the scene, runs one frame and returns that frame's records of the given
    // kind. The node stays in the scene, so a second call within a test also returns what the
    // earlier nodes draw.
    std::vector<HeadlessRenderer::DrawRecord> drawn(Node* node, const std::string& kind) {
        scene->addChild(node);
        frames(1);
        return backend.renderer().lastFrameOf(kind);
    }
};

TEST_F(LabelTest, SystemFontUsesTheFixedMetrics) {
    // Width counts characters, not bytes: the two Hangul characters take six bytes but measure 2 x
    // 0.6 x 10 = 12. Empty text still has the height of one line.
    struct Case {
        const char* text;
        float size;
        Size expected;
    } cases[] = {
        {"Hello", 20, {60, 24}},        // 5 x 0.6 x 20 by 1.2 x 20
        {"\xEC\x95\x88\xEB\x85\x95", 10, {12, 12}},  // two Hangul characters
        {"ab\nabcd", 10, {24, 24}},     // widest line, two lines
        {"", 10, {0, 12}},
    };
    for (const Case& c : cases) {
        Label* l = Label::createWithSystemFont(c.text, "Arial", c.size);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getContentSize(), c.expected) << c.text;
        EXPECT_EQ(l->getString(), c.text);
    }
}

TEST_F(LabelTest, SystemFontBoxWrapsAlignsAndOutlines) {
    // At 10 points a character is 6 wide, so \"aaaa bbbb\" takes 54 of the 60 and a third word
    // would need 84. With a box height of 0 the label grows to its two lines, 2 x 12 = 24.
    Label* l = Label::createWithSystemFont("aaaa bbbb cccc", "Arial", 10, Size(60, 0), TextHAlignment::Center,
                                           TextVAlignment::Bottom);
    EXPECT_EQ(l->getLines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(l->getContentSize(), Size(60, 24));
    l->setDimensions(60, 48);
    EXPECT_EQ(l->getContentSize(), Size(60, 48));
    l->enableOutline(Color4B(0, 0, 0, 130), 2);
    l->setColor(Color3B(255, 0, 0));
    l->setOpacity(102);
    l->setScale(2);
    EXPECT_EQ(l->getContentSize(), Size(60, 48));  // unscaled
    const auto runs = drawn(l, "text");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "aaaa bbbb\ncccc");
    EXPECT_EQ(runs[0].fontName, "Arial");
    EXPECT_EQ(runs[0].fontSize, 10);
    // The drawn box stays in the label's own units: the scale of 2 does not enter it.
    EXPECT_EQ(runs[0].rect, Rect(0, 0, 60, 48));
    EXPECT_EQ(runs[0].hAlign, TextHAlignment::Center);
    EXPECT_EQ(runs[0].vAlign, TextVAlignment::Bottom);
    EXPECT_EQ(runs[0].color, Color4B(255, 0, 0, 102));
    EXPECT_EQ(runs[0].outlineWidth, 2);
    // The node's opacity also fades the outline: 130 * 102 / 255 = 52.
    EXPECT_EQ(runs[0].outlineColor.a, 130 * 102 / 255);
    EXPECT_EQ(Label::createWithSystemFont("x", "Arial", 0), nullptr);
}

TEST_F(LabelTest, WrappingBreaksLongWordsAndTextWithoutSpaces) {
    // Five characters of 6 fill the width of 30 exactly, and a line that is exactly full still
    // fits.
    Label* l = Label::createWithSystemFont("abcdefgh", "Arial", 10, Size(30, 0));
    EXPECT_EQ(l->getLines(), (std::vector<std::string>{"abcde", "fgh"}));
    Label* narrow = Label::createWithSystemFont("ab", "Arial", 10, Size(1, 0));
    EXPECT_EQ(narrow->getLines(), (std::vector<std::string>{"a", "b"}));  // never stuck on a too-wide character
}

// A box too low for its wrapped text draws it smaller until it fits, never below half the size.
TEST_F(LabelTest, TextTooTallForItsBoxIsDrawnSmallerUntilItFits) {
    // At 10 points \"aaaa bbbb\" is 54 wide and misses the 50, so each word takes a line: three
    // words fill 36, four need 48. At 9 points the pair measures 9 x 5.4 = 48.6, which leaves two
    // lines of 10.8. The eight forced lines still need 48 at the floor of 5 points, so they
    // overflow the 12.
    const struct {
        const char* text;
        Size box;
        float fitted;  // 10-point text: a character is 6 wide, a line 12 high
        std::size_t lines;
    } cases[] = {
        {"aaaa bbbb cccc", Size(50, 36), 10, 3},         // fits as it is
        {"aaaa bbbb cccc", Size(50, 0), 10, 3},          // no height: grows with its lines
        {"aaaa bbbb cccc dddd", Size(50, 36), 9, 2},     // two words a line at 9 points
        {"a\nb\nc\nd\ne\nf\ng\nh", Size(50, 12), 5, 8},  // never below half: it overflows
    };
    for (const auto& c : cases) {
        Label* l = Label::createWithSystemFont(c.text, "Arial", 10, c.box);
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(l->getFittedFontSize(), c.fitted, 1e-4);
        // Shrinking changes only the fitted size; the size asked for is kept.
        EXPECT_EQ(l->getSystemFontSize(), 10);
        EXPECT_EQ(l->getLines().size(), c.lines);
        EXPECT_EQ(l->getContentSize(), c.box.height > 0 ? c.box : Size(50, 36));
        const std::vector<HeadlessRenderer::DrawRecord> runs = drawn(l, "text");
        ASSERT_FALSE(runs.empty());
        // Labels from earlier cases are still in the scene, so the last record is the one for this
        // label.
        EXPECT_NEAR(runs.back().fontSize, c.fitted, 1e-4);
    }
}

TEST_F(LabelTest, InstalledMetricsMeasureLabels) {
    struct Wide final : TextMetrics {
        float lineWidth(const std::string& line, const std::string&, float) const override { return 100.0f * line.size(); }
        float lineHeight(const std::string&, float) const override { return 7; }
    } wide;
    // The installed measure is global and is held by pointer to a local here, so it has to be
    // uninstalled before the test ends. The size is read while it is in force; the last check
    // shows that installing null brings the fixed metrics back.
    TextMetrics::install(&wide);
    const Size size = Label::createWithSystemFont("ab", "Arial", 10)->getContentSize();
    TextMetrics::install(nullptr);
    EXPECT_EQ(size, Size(200, 7));
    EXPECT_EQ(Label::createWithSystemFont("ab", "Arial", 10)->getContentSize(), Size(12, 12));
}

TEST_F(LabelTest, BitmapFontLaysOutGlyphsFromTheFile) {
    writeFont();
    struct Case {
        const char* text;
        Size expected;
    } cases[] = {
        {"AB", {39, 40}},    // 22 - 2 (kerning) + 19
        {"A?B", {39, 40}},   // '?' is not in the font: skipped
        {"A\nBB", {38, 80}},  // two lines, left aligned
        {"", {0, 40}},
    };
    for (const Case& c : cases) {
        LabelBMFont* l = LabelBMFont::create(c.text, "Font/bf_fhd.fnt");
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->hasBitmapFont());
        EXPECT_EQ(l->getContentSize(), c.expected) << c.text;
    }
    LabelBMFont* l = LabelBMFont::create("A\nB", "Font/bf_fhd.fnt");
    l->setColor(Color3B(1, 2, 3));
    const auto quads = drawn(l, "quad");
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].text, "Font/bf_fhd_0.png");
    EXPECT_EQ(quads[0].source, Rect(0, 0, 20, 30));
    // Glyph boxes are measured up from the bottom of the label, while the font file's yoffset
    // counts down from the top of the line. The x of 1 is the xoffset of 'A'.
    EXPECT_EQ(quads[0].rect, Rect(1, 48, 20, 30));  // top line: 80 - 2 - 30
    EXPECT_EQ(quads[1].rect, Rect(0, 8, 18, 30));   // second line: 40 - 2 - 30
    EXPECT_EQ(quads[1].color, Color4B(1, 2, 3, 255));
    // Changing the text of a label that has already been drawn must lay it out again: the width
    // falls to the 19 of a single 'B'.
    l->setString("B");
    EXPECT_EQ(l->getString(), "B");
    EXPECT_EQ(l->getContentSize(), Size(19, 40));
}

TEST_F(LabelTest, MissingBitmapFontFallsBackToTheSystemFont) {
    LabelBMFont* l = LabelBMFont::create("Lv 12\nHP", "Font/bf_hd.fnt");
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->hasBitmapFont());
    const float size = StandIns::fontSizeFor("Font/bf_hd.fnt");
    // The wider line, \"Lv 12\", has five characters and there are two lines, measured by the
    // fixed metrics at the size chosen for this font path.
    EXPECT_EQ(l->getContentSize(), Size(5 * 0.6f * size, 2 * 1.2f * size));
    // A second label with the same missing font must add no further line to the log.
    LabelBMFont::create("x", "Font/bf_hd.fnt");
    EXPECT_EQ(logLines("bf_hd.fnt"), 1u);
    const auto runs = drawn(l, "text");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Lv 12\nHP");

    // A font whose page picture is missing is drawn the same way.
    writeFont();
    // This font has not been loaded yet in this test, and the fixture cleared the font cache, so
    // creating the label has to look for the picture.
    std::filesystem::remove(root / "Font/bf_fhd_0.png");
    EXPECT_FALSE(LabelBMFont::create("AB", "Font/bf_fhd.fnt")->hasBitmapFont());
}

TEST_F(LabelTest, CharacterMapSkipsCharactersOutsideTheMap) {
    writePng("UI/ImgFont/num_nor_wh-ipadhd.png", 280, 36);  // ten cells of 28 x 36: '0'..'9'
    // The map covers '0' to '9'. '-' and the space come before '0' and ':' is one past '9', so
    // these three draw nothing, yet all six characters count towards the width.
    LabelAtlas* l = LabelAtlas::create("12-3 :", "UI/ImgFont/num_nor_wh-ipadhd.png", 28, 36, '0');
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getCellCount(), 10);
    EXPECT_EQ(l->getContentSize(), Size(6 * 28, 36));  // blanks keep their width
    EXPECT_EQ(l->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    const auto quads = drawn(l, "quad");
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].source, Rect(28, 0, 28, 36));
    EXPECT_EQ(quads[2].source, Rect(84, 0, 28, 36));
    // The '3' is the fourth character, so it stands at 3 x 28 = 84, the same number as its place
    // in the picture.
    EXPECT_EQ(quads[2].rect, Rect(84, 0, 28, 36));  // after the blank '-'
    for (const auto& q : quads) EXPECT_LE(q.source.getMaxX(), 280);
}

TEST_F(LabelTest, CharacterMapReadsCellsRowByRow) {
    writePng("UI/ImgFont/two_rows.png", 140, 72);  // five cells a row
    LabelAtlas* l = LabelAtlas::create("7", "UI/ImgFont/two_rows.png", 28, 36, '0');
    // '7' is seven cells after '0'. With five cells a row that is the second row, third column: x
    // 2 x 28 = 56, y 36 down from the top of the picture.
    const auto quads = drawn(l, "quad");
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].source, Rect(56, 36, 28, 36));
    EXPECT_EQ(LabelAtlas::create("1", "UI/ImgFont/two_rows.png", 0, 36, '0'), nullptr);
}

TEST_F(LabelTest, MissingCharacterMapDrawsTheTextInTheCells) {
    LabelAtlas* l = LabelAtlas::create(" ", "UI/ImgFont/damageFont-hd.png", 14, 18, '0');
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size(14, 18));
    // Without the picture the size still comes from the cells, 4 x 14 = 56, and the whole text,
    // with the '-' a map would skip, goes out as one record.
    l->setString("-250");
    EXPECT_EQ(l->getContentSize(), Size(56, 18));
    const auto runs = drawn(l, "text");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "-250");
    EXPECT_EQ(runs[0].rect, Rect(0, 0, 56, 18));
    EXPECT_TRUE(backend.renderer().lastFrameOf("quad").empty());
}

// A damage number is drawn every frame from a text kept between draws: after each change it
// must draw in the node's colour, with an outline that stands out from it, as a label made
// fresh with the same settings draws.
TEST_F(LabelTest, MissingCharacterMapKeepsItsTextAsAFreshLabelDraws) {
    struct Step {
        const char* what;
        std::function<void(LabelAtlas*)> change;
        Color4B outline;  // light digits get a dark outline, dark ones a light outline
    };
    // The steps build on each other: once the opacity is 100, the outlines of all later steps
    // carry that alpha, whichever colour they have.
    const std::vector<Step> steps = {
        {"text", [](LabelAtlas* l) { l->setString("-250"); }, {0, 0, 0, 255}},
        {"dark colour", [](LabelAtlas* l) { l->setColor(Color3B(90, 10, 10)); }, {255, 255, 255, 255}},
        {"opacity", [](LabelAtlas* l) { l->setOpacity(100); }, {255, 255, 255, 100}},
        {"light colour", [](LabelAtlas* l) { l->setColor(Color3B::WHITE); }, {0, 0, 0, 100}},
        {"shorter text", [](LabelAtlas* l) { l->setString("7"); }, {0, 0, 0, 100}},
        {"content size", [](LabelAtlas* l) { l->setContentSize(Size(40, 30)); }, {0, 0, 0, 100}},
    };
    auto create = [] { return LabelAtlas::create("12", "UI/ImgFont/damageFont-hd.png", 14, 18, '0'); };
    LabelAtlas* kept = create();
    scene->addChild(kept);
    // Drawing once before the first change makes sure there is a kept text that could go stale.
    frames(1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const char* what = steps[i].what;
        steps[i].change(kept);
        LabelAtlas* fresh = create();
        // The fresh label goes through every step so far before its first draw, so it has the same
        // settings without a text kept from an earlier state.
        for (std::size_t j = 0; j <= i; ++j) steps[j].change(fresh);
        // Moved aside only in the scene: the compared boxes are in each label's own units, so the
        // position does not affect them.
        fresh->setPosition(200, 0);
        scene->addChild(fresh);
        frames(1);
        const auto runs = backend.renderer().lastFrameOf("text");
        ASSERT_EQ(runs.size(), 2u) << what;
        const auto& a = runs[0];
        const auto& b = runs[1];
        EXPECT_EQ(a.text, kept->getString()) << what;
        EXPECT_EQ(a.color, Color4B(kept->getDisplayedColor(), kept->getDisplayedOpacity())) << what;
        EXPECT_EQ(a.outlineColor, steps[i].outline) << what;
        EXPECT_EQ(a.text, b.text) << what;
        EXPECT_EQ(a.rect, b.rect) << what;
        EXPECT_EQ(a.color, b.color) << what;
        EXPECT_EQ(a.outlineColor, b.outlineColor) << what;
        EXPECT_EQ(a.outlineWidth, b.outlineWidth) << what;
        EXPECT_EQ(a.fontSize, b.fontSize) << what;
        EXPECT_EQ(a.vAlign, b.vAlign) << what;
        // Removed so that the next step again finds exactly two text records, the kept label's
        // first.
        fresh->removeFromParent();
    }
}

}  // namespace
