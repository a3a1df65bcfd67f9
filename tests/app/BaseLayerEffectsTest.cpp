/*
 * Starts the short-lived effects of a screen and moves the clock forward to see them appear, hold
 * and vanish. An effect is found again by its z order among the screen's children, as most of the
 * calls hand nothing back to the test. The child count taken before the effect is the yardstick:
 * once the time is up it must be reached again, which also shows that helper nodes carrying a
 * delay are gone. Times are checked slightly before and after a boundary, because the clock moves
 * in whole frames.
 */
#include "ScreenFixture.h"
#include "app/DialogWindow.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/LabelBase.h"
#include "engine/ParticleSystem.h"

namespace {

class BaseLayerEffectsTest : public ScreenFixture {
protected:
    // The count is taken after the screen is built and before a test starts an effect, so it
    // covers just the screen's own children.
    void SetUp() override {
        ScreenFixture::SetUp();
        screen = addScreen();
        baseline = screen->getChildrenCount();
    }
    // Effects leave nothing behind once their sequence ended.
    void expectAllGone() { EXPECT_EQ(screen->getChildrenCount(), baseline); }

    // Set anew, together with baseline, by a test that restarts with another screen size.
    ProbeScreen* screen = nullptr;
    std::size_t baseline = 0;
};

TEST_F(BaseLayerEffectsTest, FloatingMessageRisesHoldsAndRemovesItself) {
    // The last three numbers are the scale, the rise time and the hold time. The message starts
    // transparent at y 300 and is fully visible 60 higher once the rise is over.
    screen->viewMsg("+30", 1650, {500, 300}, 1.5f, 0.5f, 1.0f);
    auto labels = childrenAtZ(screen, 1650);
    ASSERT_EQ(labels.size(), 1u);
    eng::Node* label = labels[0];
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_FLOAT_EQ(label->getScale(), 1.5f);
    seconds(0.55f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NEAR(label->getPositionY(), 360, 0.5f);
    seconds(1.0f);
    // At 1.55 s the message is still there, since rise and hold take 1.5 s and a short ending
    // follows. By 2.1 s it must have removed itself.
    EXPECT_EQ(screen->getChildrenCount(), baseline + 1);
    seconds(0.55f);
    expectAllGone();
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Font/bf_fhd.fnt"));
}

TEST_F(BaseLayerEffectsTest, FloatingMessageWithoutRiseShowsAtOnce) {
    // With a rise time of 0 there is no fade-in: the label is opaque before the first frame and
    // has made its 60 up, from 540 to 600, two frames later.
    screen->viewMsg("GO", 1738, {960, 540}, 1.0f, 0.0f, 0.5f);
    eng::Node* label = childrenAtZ(screen, 1738)[0];
    EXPECT_EQ(label->getOpacity(), 255);
    backend.advanceFrames(2);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NEAR(label->getPositionY(), 600, 0.5f);
    seconds(1.1f);
    expectAllGone();
}

TEST_F(BaseLayerEffectsTest, MessageEffectPicksTheFontByWidthAndRemovesItself) {
    for (eng::Size size : {eng::Size(1920, 1080), eng::Size(960, 640)}) {
        // Restarting replaces the running set-up, so the screen and the baseline of the previous
        // size may no longer be used.
        start(size);
        screen = addScreen();
        baseline = screen->getChildrenCount();
        screen->viewMsgEff("Not enough BP");
        auto labels = childrenAtZ(screen, BaseLayer::kZMessage);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getColor(), eng::Color3B(255, 0, 0));
        EXPECT_EQ(labels[0]->getOpacity(), 30);
        EXPECT_EQ(labels[0]->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
        const bool wide = size.width >= 1280;
        EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested(wide ? "Font/bf_fhd.fnt" : "Font/bf_hd.fnt"));
        // The smaller font is drawn at twice the factor to make up for the narrow screen: 2 x 960
        // / 1920 = 1, the same scale as 1 x 1920 / 1920 with the large font.
        EXPECT_FLOAT_EQ(labels[0]->getScale(), (wide ? 1.0f : 2.0f) * size.width / 1920);
        seconds(2.2f);
        EXPECT_EQ(screen->getChildrenCount(), baseline + 1);  // still waiting its last second
        seconds(0.2f);
        expectAllGone();
    }
}

TEST_F(BaseLayerEffectsTest, BalloonJumpsHoldsFadesAndGoes) {
    screen->viewBalloonMsg("Hello!", 1725, {400, 400}, 0.5f, 1.0f, 0.5f);
    auto windows = childrenAtZ(screen, 1725);
    ASSERT_EQ(windows.size(), 1u);
    auto* window = dynamic_cast<DialogWindow*>(windows[0]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getText(), "Hello!");
    EXPECT_EQ(window->getPreset(), 11);
    // The text origin is the point passed in, while the node's own position is separate from it.
    // The jump is therefore measured from restY and not from 400.
    EXPECT_EQ(window->getTextOrigin(), eng::Vec2(400, 400));
    EXPECT_EQ(window->getAlignment(), AlignCentre);
    const float restY = window->getPositionY();
    seconds(0.25f);
    // Halfway through the jump of 0.5 s the window is near its highest point. It has to come back
    // to restY before the hold begins.
    EXPECT_GT(window->getPositionY(), restY + 50);  // mid-jump
    seconds(0.3f);
    EXPECT_NEAR(window->getPositionY(), restY, 0.5f);
    // Jump, hold and fade add up to 0.5 + 1.0 + 0.5 = 2 s. The clock stands at 2.05 s after this.
    seconds(1.5f);
    expectAllGone();
}

TEST_F(BaseLayerEffectsTest, TutorialLineWithFaceAndDimLastsDelayPlusOneAndAHalfHolds) {
    // Both flags are on, so the call adds three nodes: the text window, the face and the dim. The
    // numbers at the end are the delay of 1 s and the hold of 2 s.
    screen->viewDialEff(true, true, "Drag a unit onto the field.", 30, 12, {960, 600}, 1.0f, 2.0f);
    ASSERT_EQ(childrenAtZ(screen, BaseLayer::kZMessage).size(), 1u);
    auto* window = dynamic_cast<DialogWindow*>(childrenAtZ(screen, BaseLayer::kZMessage)[0]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPreset(), 12);
    EXPECT_EQ(window->getFontSize(), 30);
    ASSERT_EQ(childrenAtZ(screen, BaseLayer::kZOverlay).size(), 1u);
    auto dims = childrenAtZ(screen, BaseLayer::kZDialDim);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0]->getColor(), eng::Color3B(0, 0, 100));
    // The face sits 100 below the point given for the text.
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZOverlay)[0]->getPosition(), eng::Vec2(960, 500));
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("UI/tuto_face.png"));
    seconds(1.0f);
    // During the delay the dim is already a child of the screen but still transparent. Half a
    // second later it has reached 100 and the window is opaque.
    EXPECT_EQ(dims[0]->getOpacity(), 0);
    seconds(0.5f);
    EXPECT_EQ(dims[0]->getOpacity(), 100);
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZMessage)[0]->getOpacity(), 255);
    seconds(2.45f);
    // The full length is 1.0 + 1.5 x 2.0 = 4 s. At 3.95 s all three parts are present, and at 4.05
    // s none is.
    EXPECT_EQ(screen->getChildrenCount(), baseline + 3);
    seconds(0.1f);
    expectAllGone();
}

TEST_F(BaseLayerEffectsTest, ParticleEffectUsesItsFileAndTheBlankNameMeansRecovery) {
    // The two points are start and end of the system's path and the last number is the travel
    // time. Equal points, as in the second call, keep it in place.
    screen->viewPtcEff(" ", {100, 100}, {300, 100}, 1.0f);
    screen->viewPtcEff("explosion_02", {0, 0}, {0, 0}, 0.5f);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Particle/bprecover.plist"));
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Particle/explosion_02.plist"));
    auto systems = childrenAtZ(screen, BaseLayer::kZParticle);
    ASSERT_EQ(systems.size(), 2u);
    auto* first = dynamic_cast<eng::ParticleSystem*>(systems[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isAutoRemoveOnFinish());
    EXPECT_FLOAT_EQ(first->getScale(), 2.0f);
    // The system removes itself when it finishes. The extra reference keeps the pointer valid for
    // the position check, and the release below must follow so that the node can go.
    first->retain();
    seconds(0.5f);
    EXPECT_NEAR(first->getPositionX(), 200, 1.0f);  // half-way from 100 to 300
    first->release();
    seconds(10.0f);  // the stand-in bursts end and take their systems away
    expectAllGone();
}

TEST_F(BaseLayerEffectsTest, SkeletonEffectWaitsItsDelayAndRemovesItselfOnlyWhenAsked) {
    // The first effect waits 0.5 s, plays 60 frames and takes itself away. The second starts at
    // once and has the last flag off, so its frame count does not end it.
    screen->viewSpineUI("Effect/Spine/eff_win", "play", false, {960, 540}, 1720, 0.5f, 60, true);
    screen->viewSpineUI("Effect/Spine/eff_ready", "play", true, {960, 540}, 99, 0.0f, 60, false);
    backend.advanceFrames(2);
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZBanner).size(), 1u);  // z argument ignored
    seconds(0.5f);
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZBanner).size(), 2u);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Spine/eff_win.json"));
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Spine/eff_win.atlas"));
    // The node at the banner level is a holder. The skeleton is its single child and carries the
    // position itself.
    for (eng::Node* holder : childrenAtZ(screen, BaseLayer::kZBanner)) {
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        auto* skeleton = dynamic_cast<eng::SkeletonNode*>(holder->getChildren()[0]);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getAnimationName(0), "play");
        EXPECT_EQ(skeleton->getPosition(), eng::Vec2(960, 540));
    }
    seconds(2.05f);  // 60 frames at 30 a second
    // The first effect is gone after its 2 s, and the one left over is the one not asked to remove
    // itself. Another 5 s change nothing.
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZBanner).size(), 1u);
    seconds(5.0f);
    EXPECT_EQ(childrenAtZ(screen, BaseLayer::kZBanner).size(), 1u);
    EXPECT_EQ(screen->getChildrenCount(), baseline + 1);  // the carriers went
}

TEST_F(BaseLayerEffectsTest, CompletionHandlersTakeANodeOffItsParent) {
    eng::Node* holder = eng::Node::create();
    screen->addChild(holder);
    eng::Node* inner = eng::Node::create();
    holder->addChild(inner);
    // The handler takes the node off its direct parent, so holder loses its child while holder
    // itself stays on the screen.
    screen->spr_CompleteHandler(inner);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    screen->remove_AddChild_Handler(holder);
    // Both handlers accept null and do nothing, so they can be called without a check beforehand.
    screen->spr_CompleteHandler(nullptr);
    screen->remove_AddChild_Handler(nullptr);
    expectAllGone();
}

}  // namespace
