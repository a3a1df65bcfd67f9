#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/DialogWindow.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "tests/engine/MediaFixture.h"

namespace {

constexpr eng::Color3B kRed{255, 71, 71};
constexpr eng::Color3B kWhite{255, 255, 255};

// Text windows on a 1920 x 1080 stage (screen scale 1) with stand-in pictures and the
// engine's fixed text measure: a character advances 0.6 x the font size, a line is 1.2 x high.
class DialogWindowTest : public MediaFixture {
protected:
    DialogWindow* window(DialType preset, eng::Vec2 origin = {0, 0}) {
        DialogWindow* w = DialogWindow::create();
        w->setEnv(preset);
        w->setTextOrigin(origin);
        scene->addChild(w);
        return w;
    }
    static std::string drawn(const DialogWindow* w) {
        std::string out;
        for (eng::Node* g : w->getGlyphs()) out += static_cast<eng::LabelBase*>(g)->getString();
        return out;
    }
    static int visibleGlyphs(const DialogWindow* w) {
        int n = 0;
        for (eng::Node* g : w->getGlyphs()) n += g->isVisible() && g->getOpacity() > 0;
        return n;
    }
    // Frames of 1/60 s for the given seconds.
    void seconds(float s) { frames(static_cast<unsigned>(s * 60 + 0.5f)); }
};

TEST_F(DialogWindowTest, MarkupBecomesColouredGlyphLabels) {
    DialogWindow* w = window(4);
    w->setTextColor({10, 20, 30});
    w->runTxt("[r]Red[/] Blue[q]");
    EXPECT_EQ(drawn(w), "Red Blue");
    ASSERT_EQ(w->getGlyphs().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        eng::Node* g = w->getGlyphs().at(i);
        EXPECT_EQ(g->getColor(), i < 3 ? kRed : (eng::Color3B{10, 20, 30})) << i;
        EXPECT_EQ(g->getParent(), w);
        EXPECT_EQ(g->getLocalZOrder(), DialogWindow::kGlyphZ);
        EXPECT_EQ(g->getAnchorPoint(), (eng::Vec2{0, 0}));
    }
    // Preset 4 shows at once, outlined "Arial" at 32 points, each glyph one advance on.
    EXPECT_EQ(visibleGlyphs(w), 8);
    EXPECT_TRUE(w->isAllShown());
    auto* first = dynamic_cast<eng::Label*>(w->getGlyphs().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(first->getSystemFontSize(), 32);
    EXPECT_FLOAT_EQ(first->getOutlineWidth(), 8);
    EXPECT_EQ(w->getGlyphs().at(1)->getPosition(), (eng::Vec2{19, 0}));  // trunc(0.6 x 32)
}

TEST_F(DialogWindowTest, NewTextReplacesTheOldGlyphs) {
    DialogWindow* w = window(4);
    w->runTxt("first text");
    eng::Node* old = w->getGlyphs().at(0);
    old->retain();
    w->runTxt("[g]ok");
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    EXPECT_EQ(drawn(w), "ok");
    EXPECT_EQ(w->getGlyphs().at(0)->getColor(), (eng::Color3B{0, 255, 0}));
    // The action runner and the two glyphs are the only children (preset 4 has no frame).
    EXPECT_EQ(w->getChildrenCount(), 3u);
}

TEST_F(DialogWindowTest, BitmapPresetUsesTheBitmapFont) {
    DialogWindow* w = window(20);
    w->runTxt("Hi");
    auto* g = dynamic_cast<eng::LabelBMFont*>(w->getGlyphs().at(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getFntFile(), "Font/bf_fhd.fnt");
    EXPECT_FLOAT_EQ(g->getScale(), 0.65f);
}

// A balloon preset as screens use it, left-aligned: the words stay on one line in a balloon
// as wide as the text, not two letters a line.
TEST_F(DialogWindowTest, LeftAlignedBalloonKeepsAShortTextOnOneLine) {
    for (DialType preset : {19, 20, 23}) {
        DialogWindow* w = window(preset, {400, 400});
        ASSERT_EQ(w->getAlignment(), AlignLeft);
        w->runTxt("Hello brave world");
        ASSERT_EQ(w->getGlyphs().size(), 17u) << preset;
        for (eng::Node* g : w->getGlyphs()) EXPECT_EQ(g->getPosition().y, 400) << preset;
        EXPECT_GT(w->getBoxSize().width, 10 * w->getFontSize() * 0.6f) << preset;
    }
}

TEST_F(DialogWindowTest, LongTextWrapsAndPagesOverTheSameBox) {
    DialogWindow* w = window(4, {100, 500});
    w->setBoxSize({200, 80});  // a line is 38 high: two lines to a page
    // Korean syllables wrap at any character: 10 of 19 points to a 200-point line.
    std::string text;
    for (int i = 0; i < 30; ++i) text += "\xED\x95\x9C";
    w->runTxt(text);
    ASSERT_EQ(w->getGlyphs().size(), 30u);
    const auto at = [w](std::size_t i) { return w->getGlyphs().at(i)->getPosition(); };
    EXPECT_EQ(at(9), (eng::Vec2{100 + 9 * 19, 500}));
    EXPECT_EQ(at(10), (eng::Vec2{100, 462}));  // second line
    EXPECT_EQ(at(20), (eng::Vec2{100, 500}));  // second page, back at the origin
    // Shown at once, the first page only; the rest waits for the page to be typed on.
    EXPECT_EQ(visibleGlyphs(w), 20);
    EXPECT_FALSE(w->isAllShown());
}

TEST_F(DialogWindowTest, TypingRevealsOneGlyphPerInterval) {
    DialogWindow* w = window(3);  // typing every 0.05 s, fading in over 0.15 s
    w->runTxt("[b]abcdef");
    EXPECT_TRUE(w->isTypingActive());
    EXPECT_EQ(visibleGlyphs(w), 0);
    seconds(0.05f);
    EXPECT_EQ(w->getNextGlyph(), 1);
    seconds(0.10f);
    EXPECT_EQ(w->getNextGlyph(), 3);
    EXPECT_TRUE(w->getGlyphs().at(0)->isVisible());
    EXPECT_FALSE(w->getGlyphs().at(5)->isVisible());
    seconds(0.5f);
    EXPECT_TRUE(w->isAllShown());
    for (eng::Node* g : w->getGlyphs()) EXPECT_EQ(g->getOpacity(), 255);  // faded in
    // A one-page text with repeat stays.
    seconds(5);
    EXPECT_EQ(visibleGlyphs(w), 6);
}

TEST_F(DialogWindowTest, TypedTextWithoutRepeatHoldsThenEmpties) {
    DialogWindow* w = window(19);  // typing every 0.05 s, hold 60 ticks, fade 0.15 s
    w->runTxt("abc");
    seconds(0.05f * 3 + 0.05f);
    EXPECT_TRUE(w->isAllShown());
    seconds(0.05f * 60);
    EXPECT_EQ(w->getGlyphs().size(), 3u);
    seconds(0.15f + 0.5f + 0.1f);
    EXPECT_TRUE(w->getGlyphs().empty());
    EXPECT_TRUE(w->getFrameParts().empty());
    EXPECT_FALSE(w->isTypingActive());
    // Emptying keeps the preset's page pause for the next text.
    EXPECT_EQ(w->getPagePauseLength(), 8);
    EXPECT_EQ(w->getParent(), scene);
}

TEST_F(DialogWindowTest, ShowTextOnceAnswersWhetherTheLastPageIsOut) {
    DialogWindow* w = window(3);
    w->runTxt("AAA[n]BBB");  // one line to a page: two pages
    EXPECT_FALSE(w->showTextOnce());
    EXPECT_EQ(visibleGlyphs(w), 3);
    EXPECT_FALSE(w->isAllShown());
    // Typing resumes 3 s later and stops at the page for 25 ticks, then 5 more.
    seconds(3 + 0.05f * 34);
    ASSERT_TRUE(w->getGlyphs().at(3)->isVisible());
    EXPECT_TRUE(w->showTextOnce());
    EXPECT_TRUE(w->isAllShown());
    EXPECT_EQ(w->getNextGlyph(), 6);
}

TEST_F(DialogWindowTest, ShowingAtOnceLeavesTheNextTextAsThePresetSays) {
    DialogWindow* w = window(4);  // no typing, no repeat
    w->runTxt("AAA[n]BBB");        // two pages: typing takes over for this text
    EXPECT_FALSE(w->isAllShown());
    w->runTxt("one page");
    EXPECT_TRUE(w->isAllShown());
    EXPECT_FALSE(w->getSettings().typing);
    EXPECT_FALSE(w->getSettings().repeat);
    seconds(10);  // nothing pending from the first text
    EXPECT_EQ(visibleGlyphs(w), 8);
    EXPECT_EQ(drawn(w), "one page");
}

TEST_F(DialogWindowTest, LeavingTheStageEndsTyping) {
    DialogWindow* w = window(1);
    w->retain();
    w->runTxt("typing on");
    seconds(0.2f);
    EXPECT_TRUE(w->isTypingActive());
    const int shown = w->getNextGlyph();
    w->removeFromParentAndCleanup(false);
    EXPECT_FALSE(w->isTypingActive());
    scene->addChild(w);
    seconds(1);
    EXPECT_EQ(w->getNextGlyph(), shown);  // the timer was cancelled, not paused
    w->release();
}

TEST_F(DialogWindowTest, RunDisappearEmptiesButKeepsTheSettings) {
    DialogWindow* w = window(19, {300, 300});
    w->runTxt("hello");
    ASSERT_FALSE(w->getFrameParts().empty());
    w->runDisappear();
    EXPECT_TRUE(w->getGlyphs().empty());
    EXPECT_TRUE(w->getFrameParts().empty());
    EXPECT_EQ(w->getChildrenCount(), 1u);  // the action runner
    EXPECT_EQ(w->getPagePauseLength(), 8);
    EXPECT_FALSE(w->isTypingActive());
    EXPECT_FALSE(w->isAllShown());
    EXPECT_EQ(w->getTextOrigin(), (eng::Vec2{300, 300}));
}

TEST_F(DialogWindowTest, EmptyTextIsAllShown) {
    DialogWindow* w = window(1);
    w->runTxt("");
    EXPECT_TRUE(w->getGlyphs().empty());
    seconds(0.2f);
    EXPECT_TRUE(w->isAllShown());
}

TEST_F(DialogWindowTest, SingleLabelBalloonGrowsWithItsText) {
    DialogWindow* w = window(21, {500, 500});
    w->runTxt("[r]plain");  // one label, no mark-up
    ASSERT_EQ(w->getGlyphs().size(), 1u);
    eng::Node* label = w->getGlyphs().at(0);
    EXPECT_EQ(static_cast<eng::LabelBase*>(label)->getString(), "[r]plain");
    EXPECT_EQ(label->getColor(), (eng::Color3B{69, 53, 38}));
    EXPECT_EQ(label->getPosition(), (eng::Vec2{500, 524}));  // + 0.6 x 40
    EXPECT_FLOAT_EQ(w->getBoxSize().width, 8 * 24.0f);      // the label's width
    ASSERT_EQ(w->getFrameParts().size(), 1u);
    eng::Sprite* balloon = w->getFrameParts().at(0);
    EXPECT_EQ(balloon->getPosition(), (eng::Vec2{508, 524}));  // origin - (-8, -24)
    EXPECT_FLOAT_EQ(balloon->getScaleX() * balloon->getContentSize().width, 8 * 24.0f + 80);
}

TEST_F(DialogWindowTest, FramesOfThePresets) {
    struct Case {
        DialType preset;
        std::size_t parts;
        uint8_t endOpacity;
        eng::Color3B colour;
    };
    const Case cases[] = {
        {0, 1, 255, kWhite},  {9, 1, 255, kWhite}, {11, 1, 255, kWhite}, {12, 1, 160, {27, 66, 178}},
        {14, 3, 255, kWhite}, {15, 1, 255, kWhite}, {16, 1, 255, kWhite}, {23, 1, 255, kWhite},
        {2, 0, 0, kWhite},    {10, 0, 0, kWhite},
    };
    for (const Case& c : cases) {
        DialogWindow* w = window(c.preset, {200, 200});
        w->runTxt("x");
        seconds(0.6f);
        ASSERT_EQ(w->getFrameParts().size(), c.parts) << c.preset;
        for (eng::Sprite* part : w->getFrameParts()) {
            EXPECT_EQ(part->getOpacity(), c.endOpacity) << c.preset;
            EXPECT_EQ(part->getColor(), c.colour) << c.preset;
        }
    }
}

TEST_F(DialogWindowTest, MapTitleFrameIsTwoFontSizesHigh) {
    DialogWindow* w = window(14);
    w->runTxt("Forest");
    EXPECT_FLOAT_EQ(w->getBoxSize().height, 128);
    eng::Sprite* middle = w->getFrameParts().at(0);
    EXPECT_FLOAT_EQ(middle->getScaleY() * middle->getContentSize().height, 128);
    EXPECT_TRUE(w->getFrameParts().at(1)->isFlippedX());
    EXPECT_FALSE(w->getFrameParts().at(2)->isFlippedX());
}

TEST_F(DialogWindowTest, ShortVersusBoxKeepsAFifthOfItsWidth) {
    DialogWindow* w = window(15);
    w->setFontSize(1);
    w->runTxt("");
    ASSERT_EQ(w->getFrameParts().size(), 1u);
    EXPECT_FLOAT_EQ(w->getFrameParts().at(0)->getScaleX(), 0.2f);
    EXPECT_TRUE(w->getFrameParts().at(0)->isFlippedX());
}

// The box colour tints the frame; its alpha does not change how opaque the frame ends.
TEST_F(DialogWindowTest, BoxColourTintsTheFrame) {
    for (const auto& [preset, opacity] : {std::pair<DialType, int>{12, 160}, {21, 255}}) {
        DialogWindow* w = window(preset);
        w->setBoxColor({10, 200, 30, 30});
        w->runTxt("tip");
        seconds(0.6f);
        eng::Sprite* balloon = w->getFrameParts().at(0);
        EXPECT_EQ(balloon->getColor(), (eng::Color3B{10, 200, 30})) << preset;
        EXPECT_EQ(balloon->getOpacity(), opacity) << preset;
    }
    DialogWindow* w = window(12);
    w->setBoxColor({10, 200, 30, 30});
    w->runTxt("tip");
    // A new preset drops the tint.
    w->setEnv(11);
    w->runTxt("tip");
    EXPECT_EQ(w->getFrameParts().at(0)->getColor(), kWhite);
}

}  // namespace
