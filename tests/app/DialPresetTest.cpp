/*
 * Checks how DialPreset::forType turns a dialog type number into font, box, timing and frame
 * settings, and the two helpers for frame offset and outline width. The result is a plain value,
 * which DialogPlayback takes through setPreset. Most tests share one half-size screen, so scaled
 * lengths differ visibly from unscaled ones.
 */
#include <gtest/gtest.h>

#include "app/DialPreset.h"

namespace {

const ScreenMetrics kHalf = ScreenMetrics::fromVisibleSize({960, 540});  // screen scale 0.5

TEST(DialPreset, RowsScaleByTheScreen) {
    const DialPreset p0 = DialPreset::forType(0, kHalf);
    EXPECT_EQ(p0.fontSize, 28);
    // 0.85 of the width leaves 0.15, and half of that, 0.075, is the left margin below, so the box
    // is centred. The height is three lines of the scaled font.
    EXPECT_EQ(p0.boxSize, (eng::Size{0.85f * 960, 3 * 28}));
    EXPECT_EQ(p0.textOrigin, (eng::Vec2{0.075f * 960, 59}));
    EXPECT_TRUE(p0.outline);
    EXPECT_TRUE(p0.typing);
    EXPECT_FLOAT_EQ(p0.typingInterval, 0.04f);
    EXPECT_EQ(p0.frame, DialFrame::BottomStrip);

    const DialPreset p7 = DialPreset::forType(7, kHalf);
    EXPECT_EQ(p7.fontSize, 24);
    EXPECT_EQ(p7.boxSize, (eng::Size{420, 100}));
    // 480 and 270 are the middle of the 960 x 540 screen; the text starts 30 above it.
    EXPECT_EQ(p7.textOrigin, (eng::Vec2{480, 270 + 30}));
    EXPECT_FALSE(p7.typing);

    const DialPreset p14 = DialPreset::forType(14, kHalf);
    EXPECT_EQ(p14.boxSize, (eng::Size{0.6f * 960, 0.5f * 540}));
    EXPECT_EQ(p14.textOrigin, (eng::Vec2{40, 540 - 60}));
    EXPECT_EQ(p14.frame, DialFrame::MapTitle);
}

TEST(DialPreset, OtherSettingsOfTheTable) {
    struct Case {
        DialType type;
        LbAlignType alignment;
        eng::Color3B colour;
        bool bounce;
        int hold;
        int pagePause;
        bool systemFont;
        bool singleLabel;
        bool repeat;
        DialFrame frame;
    };
    const eng::Color3B white{255, 255, 255};
    const eng::Color3B brown{69, 53, 38};
    using F = DialFrame;
    // Types 19 to 22 are the bouncing ones and share the short page pause of 8. Of these, 21 and
    // 22 also hold for 20 instead of 60 and use a single label, while 20 and 22 do without the
    // system font.
    const Case cases[] = {
        {1, AlignCentre, white, false, 60, 25, true, false, false, F::None},
        {3, AlignLeft, white, false, 60, 25, true, false, true, F::None},
        {5, AlignLeft, {232, 208, 96}, false, 60, 25, true, false, false, F::None},
        {6, AlignLeft, {200, 195, 174}, false, 60, 25, true, false, true, F::None},
        {9, AlignCentre, white, false, 60, 25, true, false, false, F::StageSecondBox},
        {11, AlignLeft, {0, 0, 0}, false, 60, 25, true, false, false, F::Balloon},
        {12, AlignLeft, white, false, 60, 25, true, false, false, F::TintedBalloon},
        {16, AlignRight, white, false, 60, 25, true, false, false, F::VersusRight},
        {19, AlignLeft, brown, true, 60, 8, true, false, false, F::Balloon},
        {20, AlignLeft, white, true, 60, 8, false, false, false, F::Balloon},
        {21, AlignLeft, brown, true, 20, 8, true, true, false, F::Balloon},
        {22, AlignLeft, white, true, 20, 8, false, true, false, F::Balloon},
        {23, AlignLeft, {0, 0, 0}, false, 60, 25, true, false, false, F::Balloon},
    };
    for (const Case& c : cases) {
        const DialPreset p = DialPreset::forType(c.type, kHalf);
        EXPECT_EQ(p.alignment, c.alignment) << c.type;
        EXPECT_EQ(p.textColour, c.colour) << c.type;
        EXPECT_EQ(p.bounce, c.bounce) << c.type;
        EXPECT_EQ(p.holdLength, c.hold) << c.type;
        EXPECT_EQ(p.pagePauseLength, c.pagePause) << c.type;
        EXPECT_EQ(p.systemFont, c.systemFont) << c.type;
        EXPECT_EQ(p.singleLabel, c.singleLabel) << c.type;
        EXPECT_EQ(p.repeat, c.repeat) << c.type;
        EXPECT_EQ(p.frame, c.frame) << c.type;
        EXPECT_EQ(p.outlineColour, (eng::Color4B{0, 0, 0, 130})) << c.type;
    }
}

TEST(DialPreset, UnknownTypesGiveTheDefaultRow) {
    // Covers gaps between known types as well as numbers below and above them. The preset keeps
    // the number it was asked for, although its settings are those of the default row.
    for (DialType t : {10, 17, 18, 24, -1, 1000}) {
        const DialPreset p = DialPreset::forType(t, kHalf);
        EXPECT_EQ(p.type, t);
        EXPECT_EQ(p.fontSize, 28) << t;
        EXPECT_EQ(p.boxSize, (eng::Size{0.9f * 960, 0.2f * 540})) << t;
        EXPECT_TRUE(p.typing) << t;
        EXPECT_FLOAT_EQ(p.typingInterval, 0.1f) << t;
        EXPECT_FALSE(p.fade) << t;
        EXPECT_FALSE(p.repeat) << t;
        EXPECT_EQ(p.frame, DialFrame::None) << t;
        EXPECT_EQ(p.alignment, AlignLeft) << t;
    }
}

// Compares each coordinate with a float tolerance, since an offset that is the result of a
// multiplication may miss the exact decimal by a rounding error.
void expectPoint(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST(DialPreset, FrameOffsets) {
    expectPoint(DialPreset::frameOffsetFor(11, 50, false), {-10, -30});
    // Types 15 and 16 shift sideways by the whole 50 passed in, in opposite directions, while type
    // 2 gets no offset.
    expectPoint(DialPreset::frameOffsetFor(15, 50, false), {50, 0});
    expectPoint(DialPreset::frameOffsetFor(16, 50, false), {-50, 0});
    expectPoint(DialPreset::frameOffsetFor(21, 50, true), {-10, -30});
    expectPoint(DialPreset::frameOffsetFor(19, 50, false), {-10, -35});
    expectPoint(DialPreset::frameOffsetFor(2, 50, false), {0, 0});
}

TEST(DialPreset, OutlineWidth) {
    EXPECT_EQ(DialPreset::outlineWidth(ScreenMetrics::fromVisibleSize({1920, 1080})), 8);
    // The width follows the screen scale: 8 x 0.5 = 4.
    EXPECT_EQ(DialPreset::outlineWidth(kHalf), 4);
}

}  // namespace
