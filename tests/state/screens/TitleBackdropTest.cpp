/*
 * Checks the backdrop that addTitleBG puts on the fixture's layer: the picture as first child and
 * the logo as second. The tests cover the choice of logo by language, the picture's pixel format
 * and placement, and the fade of both nodes when dimming is asked for.
 */
#include "tests/state/effects/EffectsFixture.h"
#include "engine/Director.h"
#include "engine/Texture2D.h"

using TitleBackdropTest = EffectsFixture;

TEST_F(TitleBackdropTest, LogoInTheScreensLanguage) {
    // Only language 1 has its own logo; 2 and the unknown 9 share the one of language 0.
    for (const auto& [lang, logo] : {std::pair{0, "Title/ci_e.png"}, {1, "Title/ci_k.png"}, {2, "Title/ci_e.png"}, {9, "Title/ci_e.png"}}) {
        SCOPED_TRACE(lang);
        layer->removeAllChildren();
        state.languageType = lang;
        effects->addTitleBG(false, false, 100);
        ASSERT_EQ(nodes(), 2u);
        auto* shown = dynamic_cast<eng::Sprite*>(children()[1]);
        EXPECT_EQ(shown->getTexture()->getName(), logo);
        EXPECT_EQ(shown->getLocalZOrder(), -49);
        EXPECT_EQ(shown->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
        // Anchored at its top centre, the logo hangs down from y = 972.
        EXPECT_EQ(shown->getPosition(), eng::Vec2(960, 1080 * 0.9f));
    }
}

TEST_F(TitleBackdropTest, PictureInRgb565AndTheDefaultBackAt4444) {
    writeJpeg("Title/title.jpg", 1920, 1080);
    // Starts from another default, so the RGBA4444 found at the end must have been set by the
    // call.
    director()->setDefaultPixelFormat(eng::PixelFormat::RGBA8888);
    effects->addTitleBG(false, false, 0);
    auto* picture = dynamic_cast<eng::Sprite*>(children()[0]);
    EXPECT_EQ(picture->getTexture()->getPixelFormat(), eng::PixelFormat::RGB565);
    EXPECT_EQ(picture->getLocalZOrder(), -50);
    EXPECT_EQ(picture->getPosition(), eng::Vec2(960, 540));
    EXPECT_FLOAT_EQ(picture->getScale(), s());
    EXPECT_EQ(director()->getDefaultPixelFormat(), eng::PixelFormat::RGBA4444);
}

TEST_F(TitleBackdropTest, DimmingFadesBothToTheOpacity) {
    effects->addTitleBG(false, false, 100);
    seconds(0.5f);
    for (eng::Node* node : children()) EXPECT_EQ(node->getOpacity(), 255);  // undimmed whatever the opacity

    layer->removeAllChildren();
    effects->addTitleBG(false, true, 130);
    seconds(0.3f);
    for (eng::Node* node : children()) EXPECT_EQ(node->getOpacity(), 130);
}
