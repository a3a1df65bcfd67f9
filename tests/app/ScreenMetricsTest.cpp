/*
 * Checks the values derived from the visible size: the scale, the choice of art and fonts, the
 * aspect class and the placement of background pictures. ScreenMetrics is computed first and
 * handed to BackgroundArt, so a change to the scale or to the class limits also moves the
 * backgrounds. The sizes sit on or next to the limits, where a changed comparison would show.
 */
#include <gtest/gtest.h>

#include "app/BackgroundArt.h"
#include "app/ScreenMetrics.h"
#include "engine/LogCapture.h"

namespace {

TEST(ScreenMetrics, WideFlagAndArtSwitchAt1280) {
    // 1280 is the first wide width. The scale is the width divided by 1920, whichever art is
    // chosen.
    const ScreenMetrics at1280 = ScreenMetrics::fromVisibleSize({1280, 720});
    EXPECT_TRUE(at1280.wide);
    EXPECT_FLOAT_EQ(at1280.scale, 1280.0f / 1920.0f);
    EXPECT_EQ(at1280.logo().file, "UI/BI/BI_fhd.png");
    EXPECT_FLOAT_EQ(at1280.logo().scale, at1280.scale);
    EXPECT_EQ(at1280.messageFont().file, "Font/bf_fhd.fnt");

    const ScreenMetrics below = ScreenMetrics::fromVisibleSize({1279, 720});
    EXPECT_FALSE(below.wide);
    EXPECT_EQ(below.logo().file, "UI/BI/BI_hd.png");
    // The narrow art is drawn at twice the scale, here 2 x 1279 / 1920, or about 1.33.
    EXPECT_FLOAT_EQ(below.logo().scale, 2 * below.scale);
    EXPECT_EQ(below.messageFont().file, "Font/bf_hd.fnt");
    EXPECT_FLOAT_EQ(below.messageFont().scale, 2 * below.scale);
}

TEST(ScreenMetrics, GlyphFontScales) {
    const ScreenMetrics wide = ScreenMetrics::fromVisibleSize({1920, 1080});
    EXPECT_EQ(wide.glyphFont().file, "Font/bf_fhd.fnt");
    EXPECT_FLOAT_EQ(wide.glyphFont().scale, 0.65f);
    const ScreenMetrics narrow = ScreenMetrics::fromVisibleSize({960, 640});
    EXPECT_EQ(narrow.glyphFont().file, "Font/bf_hd.fnt");
    // At half the full width the doubled factor cancels out: 1.3 x 0.5 gives the same 0.65 as the
    // wide font at scale 1.
    EXPECT_FLOAT_EQ(narrow.glyphFont().scale, 1.3f * 0.5f);
}

TEST(ScreenMetrics, AspectClassEdges) {
    struct Case {
        eng::Size size;
        int expected;
    };
    // Class 0 includes its upper limit of 1.4, so 1400 x 1000 stays in it while 1401 x 1000 moves
    // to class 1. 1.6 is still class 1 and 16:9, about 1.78, is class 2.
    const Case cases[] = {
        {{1400, 1000}, 0},  // exactly 1.4
        {{1024, 768}, 0},   // 4:3
        {{1401, 1000}, 1},
        {{1920, 1200}, 1},  // 16:10
        {{1700, 1000}, 2},  // 1.7 comes out just above 1.7 in single precision
        {{1920, 1080}, 2},  // 16:9
        {{1280, 720}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenMetrics::aspectClassOf(c.size), c.expected) << c.size.width << "x" << c.size.height;
    }
}

TEST(ScreenMetrics, StartLineCarriesTheSize) {
    eng::LogCapture log;
    ScreenMetrics::fromVisibleSize({1280, 720}).logScreenBaseStart();
    ScreenMetrics::fromVisibleSize({1920, 1080}).logScreenBaseStart();
    // The size is printed without decimals and the scale with six, so 1280 / 1920 is rounded to
    // 0.666667.
    EXPECT_TRUE(log.contains("BaseLayer_init : winSize - width:1280, height:720 retina:0.666667"));
    EXPECT_TRUE(log.contains("BaseLayer_init : winSize - width:1920, height:1080 retina:1.000000"));
}

TEST(BackgroundArt, ZoneFilesAndFallbacks) {
    const ScreenMetrics m = ScreenMetrics::fromVisibleSize({1920, 1080});
    // No zone gives empty file names, unlike an unknown zone number, which falls back to the first
    // forest pictures.
    const BackgroundArt none = BackgroundArt::forZone(BGNone, m);
    EXPECT_TRUE(none.backFile.empty());
    EXPECT_TRUE(none.frontFile.empty());

    EXPECT_EQ(BackgroundArt::forZone(BGDungeon, m).backFile, "ObbImg/BG/bg_dun_01_bk.jpg");
    EXPECT_EQ(BackgroundArt::forZone(BGFactory, m).frontFile, "ObbImg/BG/bg_fac_01_fr.png");
    EXPECT_EQ(BackgroundArt::forZone(static_cast<BGType>(9), m).backFile, "ObbImg/BG/bg_forest_01_bk.jpg");
    EXPECT_EQ(BackgroundArt::forZone(static_cast<BGType>(-3), m).frontFile, "ObbImg/BG/bg_forest_01_fr.png");
}

TEST(BackgroundArt, PlacementFollowsAspectClass) {
    const BackgroundArt wide = BackgroundArt::forZone(BGForest1, ScreenMetrics::fromVisibleSize({1920, 1080}));
    EXPECT_FLOAT_EQ(wide.scale, 2);
    EXPECT_EQ(wide.parallaxPosition, (eng::Vec2{0, -24}));
    EXPECT_EQ(wide.backOffset, (eng::Vec2{960, 540}));
    // Half the visible height less 720, plus an offset for the aspect class: 540 - 720 + 88 = -92
    // here, and 600 - 720 + 26 = -94 for the 16:10 stage below.
    EXPECT_EQ(wide.upperPosition, (eng::Vec2{0, 540 - 720 + 88}));

    const BackgroundArt tablet = BackgroundArt::forZone(BGForest1, ScreenMetrics::fromVisibleSize({1920, 1200}));
    EXPECT_EQ(tablet.parallaxPosition, (eng::Vec2{0, 0}));
    EXPECT_EQ(tablet.upperPosition, (eng::Vec2{0, 600 - 720 + 26}));

    // 1920 x 1440 is 4:3, so class 0, where the upper part stays at the origin.
    const BackgroundArt square = BackgroundArt::forZone(BGForest1, ScreenMetrics::fromVisibleSize({1920, 1440}));
    EXPECT_EQ(square.upperPosition, (eng::Vec2{0, 0}));
}

TEST(BackgroundArt, LoadingImageNames) {
    // The index is padded with a zero to two digits.
    EXPECT_EQ(BackgroundArt::loadingImageFile(0), "ObbImg/UI/loading/nowloading_00.png");
    EXPECT_EQ(BackgroundArt::loadingImageFile(2), "ObbImg/UI/loading/nowloading_02.png");
}

}  // namespace
