/*
 * Plays the hit effects on a real layer and looks at what they leave there: the number, order,
 * place and scale of the nodes, the sounds asked for, and the moment everything is gone. Each test
 * calls an effect, inspects the layer's children at once or after some frames, and changes the
 * shared player state to switch crowding, sound or battle mode. The numbers agree with the rule
 * tests, with s taken from the fixture's screen.
 */
#include <functional>

#include "tests/state/effects/EffectsFixture.h"
#include "engine/LabelAtlas.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"

using HitEffectsTest = EffectsFixture;

// Each effect adds its nodes at once and leaves nothing behind once its last action ends.
TEST_F(HitEffectsTest, EveryEffectRemovesItsNodesWhenItEnds) {
    // The times follow from the plans: the second normal spark ends after 0.1 + 0.25 + 0.5 = 0.85
    // s, the second streak after 0.1 + 0.1 + 0.4 = 0.6 s and the damage number after 0.2 + 0.4 =
    // 0.6 s. A change to those timings has to be carried over here.
    struct Case {
        const char* name;
        std::function<void(SharedEffects&)> call;
        std::size_t nodesAdded;
        float lastEnds;  // seconds; particle bursts end on their own
    };
    const eng::Vec2 p{800, 400};
    const Case cases[] = {
        {"normal spark", [p](SharedEffects& e) { e.viewNormalDamEff(false, p, 1.0f); }, 2, 0.85f},
        {"critical", [p](SharedEffects& e) { e.viewCritical(false, p, 1.0f); }, 3, 1.0f},
        {"streak burst", [p](SharedEffects& e) { e.viewPureCriticalEff(false, p, 1.0f); }, 2, 0.6f},
        {"wall hit", [p](SharedEffects& e) { e.viewDamEff_WallPos(false, p); }, 6, 1.5f},
        {"damage number", [](SharedEffects& e) { e.createDamageWithNum(120, {300, 300}, 50, false); }, 1, 0.6f},
        {"preload", [](SharedEffects& e) { e.opt_AllEffect(); }, 11, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*effects);
        EXPECT_EQ(nodes(), c.nodesAdded);
        // The extra 0.1 s is six frames, enough for the removal that follows the last action.
        seconds(c.lastEnds + 0.1f);
        EXPECT_EQ(nodes(), 0u);
    }
}

TEST_F(HitEffectsTest, SparkSpritesStartAdditiveAndInvisibleAboveTheHit) {
    effects->viewNormalDamEff(false, {800, 400}, 1.0f);
    ASSERT_EQ(nodes(), 2u);
    for (eng::Node* node : children()) {
        auto* spark = dynamic_cast<eng::Sprite*>(node);
        ASSERT_NE(spark, nullptr);
        EXPECT_EQ(spark->getBlendFunc(), eng::BlendFunc::ADDITIVE);
        EXPECT_EQ(spark->getOpacity(), 0);
        EXPECT_FLOAT_EQ(spark->getPositionY(), 400 + 160 * s());
        EXPECT_EQ(spark->getLocalZOrder(), 1707);
    }
    // The children are in the order they were added, first spark then second, and only the second
    // is mirrored.
    EXPECT_FALSE(dynamic_cast<eng::Sprite*>(children()[0])->isFlippedX());
    EXPECT_TRUE(dynamic_cast<eng::Sprite*>(children()[1])->isFlippedX());
    // The second spark waits 0.1 s and so is still invisible after the first faded in.
    seconds(0.1f);
    EXPECT_GT(children()[0]->getOpacity(), 0);
    EXPECT_EQ(children()[1]->getOpacity(), 0);
}

TEST_F(HitEffectsTest, BehindPutsEveryNodeBehindTheBackgrounds) {
    effects->viewCritical(true, {800, 400}, 1.0f);
    ASSERT_EQ(nodes(), 3u);
    EXPECT_EQ(children()[0]->getLocalZOrder(), -100);
    EXPECT_EQ(children()[1]->getLocalZOrder(), -100);
    EXPECT_EQ(children()[2]->getLocalZOrder(), -99);  // the banner
    effects->opt_AllEffect();
    // The children now include those of the preload, so this also shows that the preload puts its
    // pictures behind the backgrounds.
    for (eng::Node* node : children()) EXPECT_LT(node->getLocalZOrder(), 0);
}

// The critical banner jumps in, swells to 1.8 m and settles at 1.5 m.
TEST_F(HitEffectsTest, CriticalBannerScalesByPictureAndStrength) {
    effects->viewCritical(false, {800, 400}, 2.0f);
    // Relies on the banner being the last child; a node added after it would be measured instead.
    eng::Node* banner = children().back();
    EXPECT_FLOAT_EQ(banner->getPositionY(), 400 + 420 * s());
    const float m = 1.5f * s() + 0.2f;  // full-size picture at s on a wide screen
    seconds(0.25f);
    // The tolerance allows for the scale being sampled on whole frames, 15 of them up to here, and
    // not exactly at the peak.
    EXPECT_NEAR(banner->getScale(), 1.8f * m, 0.02f);
    seconds(0.1f);
    EXPECT_NEAR(banner->getScale(), 1.5f * m, 0.02f);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/criticalmsg-ipadhd.png"));
}

TEST_F(HitEffectsTest, ACrowdedFieldThinsSparksButNeverTheWallBursts) {
    state.cnt_UnitsOnField = 60;  // beyond every thinning bound
    effects->viewNormalDamEff(false, {800, 400}, 1.0f);
    effects->viewCritical(false, {800, 400}, 1.0f);
    effects->viewPureCriticalEff(false, {800, 400}, 1.0f);
    EXPECT_EQ(nodes(), 0u);
    // A skipped hit is silent too: the sound is not even requested, which the count would show
    // although no file exists.
    EXPECT_EQ(soundRequests("Sound/eff_monatt.mp3"), 0u);

    effects->viewDamEff_WallPos(false, {800, 400});
    // Of the six nodes of a wall hit, four are thinned away, and the two left must be the particle
    // bursts.
    ASSERT_EQ(nodes(), 2u);
    for (eng::Node* node : children()) {
        EXPECT_NE(dynamic_cast<eng::ParticleSystem*>(node), nullptr);
        EXPECT_FLOAT_EQ(node->getPositionX(), 800 - 200 * s());
        EXPECT_FLOAT_EQ(node->getPositionY(), 400 + 80 * s());
    }
    EXPECT_EQ(soundRequests("Sound/eff_bomb.mp3"), 1u);
}

TEST_F(HitEffectsTest, ThinningFollowsTheSeededDrawsAtThirtyUnits) {
    state.cnt_UnitsOnField = 30;
    eng::Random::instance().seed(7);
    int shown = 0;
    constexpr int kHits = 2000;
    for (int i = 0; i < kHits; ++i) {
        effects->viewNormalDamEff(false, {800, 400}, 1.0f);
        shown += nodes() > 0;
        // Clearing the layer after each hit makes the next count speak for that hit alone, and
        // keeps 2000 hits from piling up.
        layer->removeAllChildren();
    }
    // The standard deviation over 2000 hits is about 0.011, so 0.05 is a wide margin for a share
    // of one half.
    EXPECT_NEAR(static_cast<double>(shown) / kHits, 0.5, 0.05);  // skipped 20 of 40
}

TEST_F(HitEffectsTest, SoundsOnlyWhileSoundEffectsAreOn) {
    // The file has to exist before the effect asks for it, since this test counts real plays and
    // not just requests.
    const std::string path = sound("Sound/eff_monatt.mp3");
    effects->viewNormalDamEff(false, {800, 400}, 1.0f);
    EXPECT_EQ(backend.audio().playCount(path), 1u);
    const auto& played = backend.audio().lastEffect();
    EXPECT_EQ(played.pitch, 1.0f);
    EXPECT_EQ(played.pan, 0.0f);
    EXPECT_EQ(played.gain, 1.0f);

    state.isEffOn = 0;
    effects->viewNormalDamEff(false, {800, 400}, 1.0f);
    effects->viewDamEff_WallPos(false, {800, 400});
    // Still the one play from before the switch, although two more effects ran.
    EXPECT_EQ(backend.audio().effectCount(), 1u);
    EXPECT_EQ(nodes(), 2u + 2u + 6u);  // the pictures show all the same
}

// The damage number's atlas by owner and screen, and its jump and fade by mode, on real labels.
TEST_F(HitEffectsTest, DamageNumberFontAndTimings) {
    struct Case {
        bool isParty;
        eng::Size screen;
        int32_t btType;
        const char* atlas;
        float scaleOverS;
        float lasts;
    };
    // The 1024 x 768 rows use the half-size atlas and so twice the scale. The last two rows are in
    // mode 2 and last 0.4 + 1.6 = 2 s, the others 0.2 + 0.4 = 0.6 s.
    const Case cases[] = {
        {true, {1920, 1080}, 1, "UI/ImgFont/damageFont_b-ipadhd.png", 1, 0.6f},
        {false, {1920, 1080}, 1, "UI/ImgFont/damageFont-ipadhd.png", 1, 0.6f},
        {true, {1024, 768}, 3, "UI/ImgFont/damageFont_b-hd.png", 2, 0.6f},
        {false, {1024, 768}, 2, "UI/ImgFont/damageFont-hd.png", 2, 2.0f},
        {true, {1920, 1080}, 2, "UI/ImgFont/damageFont_b-ipadhd.png", 1, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        // Puts up a new layer and new effects for each case, so the counts below start from zero.
        useSize(c.screen);
        state.curBtType = c.btType;
        // The picture must be there under the expected name before the label is made, as the
        // texture's name is what proves the choice of atlas.
        writePng(c.atlas, 640, 80);
        effects->createDamageWithNum(345, {300, 200}, 40.7f, c.isParty);
        ASSERT_EQ(nodes(), 1u);
        auto* label = dynamic_cast<eng::LabelAtlas*>(children()[0]);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_EQ(label->getTexture()->getName(), c.atlas);
        EXPECT_EQ(label->getString(), "345");
        EXPECT_FLOAT_EQ(label->getScale(), c.scaleOverS * s());
        EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
        // 40.7 is cut to 40, not rounded to 41, so the number starts at 200 + 40.
        EXPECT_EQ(label->getPosition(), eng::Vec2(300, 240));  // the half height as a whole number
        // Looks 0.1 s before and 0.1 s after the expected end, so a motion that is too short fails
        // as well as one that is too long.
        seconds(c.lasts - 0.1f);
        EXPECT_EQ(nodes(), 1u);
        seconds(0.2f);
        EXPECT_EQ(nodes(), 0u);
    }
}

TEST_F(HitEffectsTest, DamageNumberDrawsOnlyDigits) {
    for (const auto& [damage, text] : {std::pair{0, "0"}, {-35, "0"}, {2147483647, "2147483647"}}) {
        effects->createDamageWithNum(damage, {300, 200}, 40, true);
        // No frame runs between the calls, so earlier labels are still there and the newest is the
        // last child.
        EXPECT_EQ(dynamic_cast<eng::LabelAtlas*>(children().back())->getString(), text);
    }
}
