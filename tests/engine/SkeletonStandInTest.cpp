#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SkeletonFixture.h"
#include "engine/Actions.h"
#include "engine/LogCapture.h"
#include "engine/StandIns.h"

using namespace eng;

namespace {

using SkeletonStandInTest = SkeletonFixture;

const std::string kJsonName = "ObbImg2/Character/00_farmer/skeleton.json";
const std::string kAtlasName = "ObbImg2/Character/00_farmer/skeleton.atlas";

// No frame is run and the node joins no scene, so the expectations read what the calls themselves
// left behind. The log capture is made before the first create, or it would not see the miss being
// logged.
TEST_F(SkeletonStandInTest, AcceptsEveryCallAndRemembersItsState) {
    LogCapture log;
    SkeletonNode* s = SkeletonNode::create(kJsonName, kAtlasName, 0.5f);
    SkeletonNode::create(kJsonName, kAtlasName, 0.5f);  // the second miss is not logged again
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isStandIn());
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) { return line.find(kJsonName) != std::string::npos; }),
              1);
    EXPECT_TRUE(log.contains(kAtlasName));
    const Size nominal = StandIns::sizeFor(kJsonName) * 0.5f;
    EXPECT_EQ(s->getContentSize(), nominal);
    EXPECT_GT(nominal.width * nominal.height, 0.0f);
    EXPECT_FLOAT_EQ(s->getDataScale(), 0.5f);

    TrackEntry* walk = s->setAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->isLoop());
    // Track 1 stays unused between two used ones; its name reads as empty instead of failing.
    EXPECT_NE(s->setAnimation(2, "blink", false), nullptr);
    EXPECT_EQ(s->getAnimationName(0), "walk");
    EXPECT_EQ(s->getAnimationName(2), "blink");
    EXPECT_EQ(s->getAnimationName(1), "");
    // A name that was never set counts as present, so code that asks before it plays still goes on
    // to play.
    EXPECT_TRUE(s->hasAnimation("anything"));
    EXPECT_TRUE(ResourceRegistry::getInstance().wasAnimationRequested("walk", kJsonName));

    s->setSlotColor("head", Color4F(0, 0, 0, 1));
    s->setAttachment("eye", "eye-dead");
    EXPECT_EQ(s->getSlotColor("head"), Color4F(0, 0, 0, 1));
    EXPECT_EQ(s->getSlotColor("body"), Color4F::WHITE);
    EXPECT_EQ(s->getAttachment("eye"), "eye-dead");
    EXPECT_EQ(s->getAttachment("head"), "");
    EXPECT_TRUE(s->getSlotNames().empty());  // a tint loop over the slots does nothing

    s->setMix("wait", "walk", 0.07f);
    EXPECT_FLOAT_EQ(s->getMix("wait", "walk"), 0.07f);
    s->setTimeScale(3.0f);
    EXPECT_FLOAT_EQ(s->getTimeScale(), 3.0f);
    s->setFlipX(true);
    EXPECT_TRUE(s->isFlipX());
    s->setOpacityModifiesColor(false);
    EXPECT_FALSE(s->isOpacityModifiesColor());
    s->setToSetupPose();
    EXPECT_EQ(s->getSlotBonePosition("no_03"), Vec2::ZERO);
    EXPECT_EQ(s->getBonePosition("root"), Vec2::ZERO);
    s->clearTrack(0);
    EXPECT_EQ(s->getAnimationName(0), "");
    s->clearTracks();
    EXPECT_EQ(s->getCurrent(2), nullptr);
}

TEST_F(SkeletonStandInTest, NonLoopingAnimationsEndAfterTheNominalDuration) {
    SkeletonNode* s = SkeletonNode::create(kJsonName, kAtlasName);
    scene->addChild(s);
    int completions = 0;
    s->setCompleteListener([&](TrackEntry& e) {
        if (e.getAnimationName() == "run") ++completions;
    });
    // A button press: "run" once, then "wait" looping.
    s->setAnimation(0, "run", false);
    s->addAnimation(0, "wait", true);
    // The two checks bracket the nominal duration: after 30 frames "run" still plays, after 62 in
    // all it has completed once and the queued "wait" has taken its place.
    frames(30);
    EXPECT_EQ(s->getAnimationName(0), "run");
    EXPECT_EQ(completions, 0);
    frames(32);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s->getAnimationName(0), "wait");
}

TEST_F(SkeletonStandInTest, FadeAndTintActionsReachTheirValues) {
    SkeletonNode* s = SkeletonNode::create(kJsonName, kAtlasName);
    scene->addChild(s);
    s->setOpacity(0);
    s->runAction(FadeTo::create(0.5f, 255));
    s->runAction(TintTo::create(0.5f, Color3B(80, 90, 255)));
    frames(31);
    EXPECT_EQ(s->getOpacity(), 255);  // a button at 255 counts as active
    EXPECT_EQ(s->getColor(), Color3B(80, 90, 255));
    bool faded = false;
    // Sequence starts the callback only when FadeOut has finished, so the flag shows that the
    // action ended and the opacity that it reached its value.
    s->runAction(Sequence::create(FadeOut::create(0.5f), CallFunc::create([&] { faded = true; }), nullptr));
    frames(31);
    EXPECT_TRUE(faded);
    EXPECT_EQ(s->getOpacity(), 0);
}

TEST_F(SkeletonStandInTest, DrawsAFigureCaptionedWithItsAnimation) {
    SkeletonNode* s = SkeletonNode::create(kJsonName, kAtlasName);
    s->setPosition(300, 200);
    s->setOpacity(127);
    s->setAnimation(0, "attack_1", false);
    scene->addChild(s);
    SkeletonNode* real = hero();
    scene->addChild(real);
    frames(1);
    const auto figures = backend.renderer().lastFrameOf("skeletonStandIn");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_TRUE(figures[0].figure);
    EXPECT_EQ(figures[0].motion, "attack_1");
    EXPECT_EQ(figures[0].rect, s->getStandInRect());
    EXPECT_EQ(figures[0].color.a, 127);
    // The node's own origin maps to its position, 300 and 200, so the figure stands where the node
    // was put.
    EXPECT_EQ(figures[0].world.apply(Vec2(0, 0)), Vec2(300, 200));
    // The real skeleton draws its three pictures from its atlas page.
    const auto quads = backend.renderer().lastFrameOf("quad");
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].text, "Spn/fixture.png");
    EXPECT_TRUE(ResourceRegistry::getInstance().wasRequested("Spn/fixture.png"));
}

}  // namespace
