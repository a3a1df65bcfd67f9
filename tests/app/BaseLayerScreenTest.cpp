/*
 * Checks a BaseLayer screen from the outside, through the ProbeScreen that the fixture adds to a
 * running stage. The tests call a method of the screen and then read back opacity, children,
 * textures and log lines. The background, tint and loading nodes are looked up by their z-order
 * band, so these tests depend on which band a node is put in. Fades need time: a check straight
 * after a call sees the state the call sets itself, and one after seconds() sees what the running
 * actions have reached. Where the size matters, start comes before addScreen, as the expected
 * scale and aspect class follow from it.
 */
#include <cstdio>

#include "ScreenFixture.h"
#include "app/AppUtils.h"
#include "engine/ParallaxNode.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/audio/AudioEngine.h"

namespace {

class BaseLayerScreenTest : public ScreenFixture {};

TEST_F(BaseLayerScreenTest, StartUpLineCarriesTheVisibleSizeAndScale) {
    struct Case {
        eng::Size size;
        float scale;
        bool wide;
        int aspect;
    };
    // The scale is the width over 1920, whatever the height is. 1280 x 720 and 1920 x 1080 are
    // both 16:9, so they share an aspect class at different scales; 1279 x 800 has a ratio of
    // about 1.599, just under 16:10, and must not count as wide.
    for (const Case& c : {Case{{1280, 720}, 1280.0f / 1920, true, 2}, Case{{1920, 1080}, 1.0f, true, 2},
                          Case{{1279, 800}, 1279.0f / 1920, false, 1}}) {
        start(c.size);
        ProbeScreen* screen = addScreen();
        ASSERT_NE(screen, nullptr);
        char expected[128];
        // The scale goes through the same float to double conversion and %f, so 1280 wide gives
        // "retina:0.666667". Each size makes a different line, so a count of one holds even if the
        // log still has the lines of earlier passes.
        std::snprintf(expected, sizeof expected, "BaseLayer_init : winSize - width:%d, height:%d retina:%f",
                      static_cast<int>(c.size.width), static_cast<int>(c.size.height), static_cast<double>(c.scale));
        EXPECT_EQ(logLines(expected), 1u) << expected;
        EXPECT_FLOAT_EQ(screen->getScreenScale(), c.scale);
        EXPECT_EQ(screen->isWide(), c.wide);
        EXPECT_EQ(screen->getAspectClass(), c.aspect);
        EXPECT_EQ(screen->getWinSize(), c.size);
    }
}

TEST_F(BaseLayerScreenTest, CreationBuildsHiddenPopupClearOverlaysAndAudioVolumes) {
    ProbeScreen* screen = addScreen();
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 0);
    EXPECT_EQ(screen->getFadeOverlay()->getLocalZOrder(), BaseLayer::kZFade);
    EXPECT_EQ(screen->getFadeOverlay()->getContentSize(), eng::Size(1920, 1080));
    EXPECT_FALSE(screen->getPopupRoot()->isVisible());
    EXPECT_FALSE(screen->getPopupDim()->isVisible());
    EXPECT_EQ(screen->getCurPopUpType(), 0);
    EXPECT_EQ(screen->getTintColour(), eng::Color3B::BLACK);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 0.7f);
    EXPECT_EQ(logLines("BaseLayer::onEnter"), 1u);
}

// The tint overlay is the additive full-screen rectangle.
eng::Sprite* tintOverlay(const BaseLayer* screen) {
    // Null stands for no node in the band, for more than one, and for a node that is not a sprite,
    // so a non-null result also proves that the overlay exists just once.
    auto found = childrenAtZ(screen, BaseLayer::kZTint);
    return found.size() == 1 ? dynamic_cast<eng::Sprite*>(found[0]) : nullptr;
}

TEST_F(BaseLayerScreenTest, ZoneZeroLoadsNoPictureAndHidesTheTint) {
    ProbeScreen* screen = addScreen();
    screen->drawBG(BGNone, BGTimeNone);
    // Looks through the names of the registered resources, so a background picture that was loaded
    // but never put on a node would be noticed too.
    for (const std::string& file : eng::ResourceRegistry::getInstance().files()) {
        EXPECT_EQ(file.find("ObbImg/BG"), std::string::npos) << file;
    }
    auto backs = childrenAtZ(screen, BaseLayer::kZBackground);
    auto uppers = childrenAtZ(screen, BaseLayer::kZBackgroundUpper);
    ASSERT_EQ(backs.size(), 1u);
    ASSERT_EQ(uppers.size(), 1u);
    ASSERT_NE(dynamic_cast<eng::ParallaxNode*>(backs[0]), nullptr);
    // The back sprite hangs under the parallax node while the front sprite is itself the node of
    // the upper band, hence the extra getChildren step for the back one only.
    ASSERT_EQ(backs[0]->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(backs[0]->getChildren()[0])->getTexture(), nullptr);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(uppers[0])->getTexture(), nullptr);
    ASSERT_NE(tintOverlay(screen), nullptr);
    EXPECT_FALSE(tintOverlay(screen)->isVisible());
    EXPECT_EQ(tintOverlay(screen)->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(screen->getTintColour(), eng::Color3B::WHITE);
}

TEST_F(BaseLayerScreenTest, OutOfRangeZoneDrawsForestOneTintedAndReplacesTheLastBackground) {
    start({1920, 1080});
    ProbeScreen* screen = addScreen();
    screen->drawBG(BGCity, BGTimeNone);
    // The casts pass raw numbers: 9 as a zone outside the range, 1 as a time of day that has a
    // tint of its own.
    screen->drawBG(static_cast<BGType>(9), static_cast<BGTimeCo>(1));
    // The layers are counted after one more frame, so the test does not demand that the city
    // layers are gone by the time drawBG returns.
    backend.advanceFrame();

    auto backs = childrenAtZ(screen, BaseLayer::kZBackground);
    auto uppers = childrenAtZ(screen, BaseLayer::kZBackgroundUpper);
    ASSERT_EQ(backs.size(), 1u);  // the city layers went
    ASSERT_EQ(uppers.size(), 1u);
    auto* back = dynamic_cast<eng::Sprite*>(backs[0]->getChildren()[0]);
    auto* upper = dynamic_cast<eng::Sprite*>(uppers[0]);
    ASSERT_NE(back->getTexture(), nullptr);
    EXPECT_EQ(back->getTexture()->getName(), "ObbImg/BG/bg_forest_01_bk.jpg");
    EXPECT_EQ(back->getTexture()->getPixelFormat(), eng::PixelFormat::RGB565);
    EXPECT_EQ(upper->getTexture()->getName(), "ObbImg/BG/bg_forest_01_fr.png");
    EXPECT_EQ(upper->getTexture()->getPixelFormat(), eng::PixelFormat::RGBA4444);
    // The back picture is RGB565, but the default must read RGBA4444 after the draw, or later
    // textures made with the default format would lose their alpha.
    EXPECT_EQ(director()->getDefaultPixelFormat(), eng::PixelFormat::RGBA4444);

    const eng::Color3B tint = AppUtils::getCoBy(static_cast<BGTimeCo>(1));
    EXPECT_EQ(screen->getTintColour(), tint);
    EXPECT_TRUE(tintOverlay(screen)->isVisible());
    EXPECT_EQ(tintOverlay(screen)->getColor(), tint);
    EXPECT_EQ(back->getColor(), tint);
    EXPECT_FLOAT_EQ(back->getScale(), 2.0f);
    EXPECT_EQ(upper->getAnchorPoint(), eng::Vec2::ZERO);
    // 16:9 is aspect class 2: the parallax node sits lower and the front layer is lifted.
    EXPECT_EQ(backs[0]->getPosition(), eng::Vec2(0, -24));
    // This comes to y = -92. With the anchor at ZERO it places the lower-left corner, so the
    // picture starts 92 units below the layer's origin.
    EXPECT_EQ(upper->getPosition(), eng::Vec2(0, 540 - 720 + 88));
    // Both layers fade in from clear.
    EXPECT_LT(back->getOpacity(), 255);
    seconds(0.6f);
    EXPECT_EQ(back->getOpacity(), 255);
    EXPECT_EQ(upper->getOpacity(), 255);
}

TEST_F(BaseLayerScreenTest, FadesRunTheOverlayToTheirTargets) {
    ProbeScreen* screen = addScreen();
    eng::Sprite* overlay = screen->getFadeOverlay();
    screen->fadeOut();
    EXPECT_EQ(overlay->getOpacity(), 0);
    seconds(0.6f);
    EXPECT_EQ(overlay->getOpacity(), 255);
    screen->fadeIn();
    EXPECT_EQ(overlay->getOpacity(), 255);
    // Half of the 0.6 s that the test allows for a fade: the overlay has to be strictly between
    // its ends here, which rules out a fade that jumps to its target.
    seconds(0.3f);
    EXPECT_GT(overlay->getOpacity(), 0);
    EXPECT_LT(overlay->getOpacity(), 255);
    seconds(0.3f);
    EXPECT_EQ(overlay->getOpacity(), 0);
}

// The loading holder is the one node of the loading band made at creation.
eng::Node* loadingHolder(const BaseLayer* screen) { return childrenAtZ(screen, BaseLayer::kZLoading)[0]; }

TEST_F(BaseLayerScreenTest, LoadingImageComesAndGoesWithTheFades) {
    ProbeScreen* screen = addScreen();
    eng::Node* holder = loadingHolder(screen);
    EXPECT_EQ(holder->getPosition(), eng::Vec2(960, 540));

    screen->fadeToWithLoading(LangType::Korean, 256 + 150);  // only the low 8 bits count
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<eng::Sprite*>(holder->getChildren()[0]);
    const std::string name = picture->getTexture()->getName();
    // The test accepts each of the three pictures, so it does not depend on which one is chosen.
    EXPECT_TRUE(name == "ObbImg/UI/loading/nowloading_00.png" || name == "ObbImg/UI/loading/nowloading_01.png" ||
                name == "ObbImg/UI/loading/nowloading_02.png")
        << name;
    seconds(0.6f);
    // 256 + 150 is 406, and 406 - 256 leaves 150 as the target opacity.
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 150);

    screen->fadeOffWithLoading();
    EXPECT_EQ(holder->getChildrenCount(), 0u);  // at once
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 150);
    seconds(0.6f);
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 0);

    // workOffLoading takes every picture, also those of earlier calls.
    screen->workOnLoading(LangType::English, true);
    // Each call adds a picture of its own without taking the earlier one away, so one from
    // workOnLoading and one from here make two.
    screen->fadeOutWithLoading(LangType::Japanese);
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    screen->workOffLoading();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    screen->fadeOutWithLoading(LangType::English);
    screen->fadeInWithLoading();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    // No time has run since the overlay was last read as 0, so this 255 was set directly by a call
    // and not reached by a fade. The fade-in therefore starts from full cover.
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 255);
}

TEST_F(BaseLayerScreenTest, SpotLoadingClearsOverItsTimeAndItsPictureRemovesItself) {
    ProbeScreen* screen = addScreen();
    // The band already has the holder in it, so the counts below are compared with this number and
    // not with zero.
    const std::size_t before = childrenAtZ(screen, BaseLayer::kZLoading).size();
    screen->spotLoading(true, 1.0f);
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 200);
    auto band = childrenAtZ(screen, BaseLayer::kZLoading);
    ASSERT_EQ(band.size(), before + 1);  // on the layer itself, not in the holder
    EXPECT_EQ(loadingHolder(screen)->getChildrenCount(), 0u);
    seconds(0.5f);
    EXPECT_GT(band.back()->getOpacity(), 0);
    // 0.5 + 0.6 = 1.1 s, a little past the 1.0 s asked for, so both the overlay's fade and the
    // removal of the picture have had time to finish.
    seconds(0.6f);
    EXPECT_EQ(screen->getFadeOverlay()->getOpacity(), 0);
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZLoading).size(), before);

    screen->spotLoading(false, 0.5f);
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZLoading).size(), before);
}

TEST_F(BaseLayerScreenTest, ShadowScreenStateAndElementServices) {
    ProbeScreen* screen = addScreen();
    EXPECT_FALSE(screen->isShadowScreenOn());
    screen->shadowScreen_On();
    EXPECT_TRUE(screen->isShadowScreenOn());
    screen->shadowScreen_Off();
    EXPECT_FALSE(screen->isShadowScreenOn());

    // These are static and need no screen. The second call passes the attacker as the raw number
    // 7, and the strings below come back with their colour marks still in them.
    EXPECT_FLOAT_EQ(BaseLayer::calc_DamageMul_Att_Def(EleType::Holy, EleType::Undead), 2.0f);
    EXPECT_FLOAT_EQ(BaseLayer::calc_DamageMul_Att_Def(static_cast<EleType>(7), EleType::Magical), 2.0f);
    EXPECT_EQ(BaseLayer::getStringByEleType(LangType::English, EleType::Undead), "[b]Undead[/]");
    EXPECT_EQ(BaseLayer::getStringTip(LangType::English, false, false, 12), "Welcome to the world of [y]Varnholt[/]!");
}

}  // namespace
