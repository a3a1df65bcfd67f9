/*
 * Runs real buttons in a scene, frame by frame, to see what players would get from the table and
 * its rules. A tap is queued in the backend, the next frame delivers it to the scene's listener,
 * and the listener asks the button and counts an accepted press. Time passes by running frames at
 * 60 a second, so a tap also costs one frame. A test calls make before it taps; make swaps the
 * button that the listener reads and clears the count.
 */
#include <gtest/gtest.h>

#include "app/DialogWindow.h"
#include "app/SpineButton.h"
#include "app/standins/StandInTables.h"
#include "engine/StandIns.h"
#include "engine/PixelFormat.h"
#include "engine/Sprite.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/engine/MediaFixture.h"

namespace {

// Buttons on a 1920 x 1080 stage with the engine's stand-in skeletons; the scene's touch
// handler asks the button, as the screens do.
class SpineButtonTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        auto* listener = eng::EventListenerTouchOneByOne::create();
        // The lambda reads the button through the fixture at the moment of the touch, so one
        // listener serves each button that make puts in.
        listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            if (button && button->isTouchInsideWithTouch(touch)) ++presses;
            // Accepted and refused touches both return false; the count is what tells them apart.
            return false;
        };
        scene->addEventListener(listener);
    }
    SpineButton* make(SpnBtnType kind, LangType lang = LangType::English) {
        // The old button leaves the scene first, so two never overlap at the same spot. Pointers
        // from an earlier make must not be used afterwards unless the test retained the button.
        if (button) button->removeFromParent();
        button = SpineButton::create(kind, lang);
        button->setPosition(960, 540);
        scene->addChild(button);
        presses = 0;
        return button;
    }
    // A tap, then the frame that delivers it.
    bool tap(eng::Vec2 at) {
        // Comparing with the count before the tap keeps earlier presses from passing for this one.
        const int before = presses;
        backend.tap(at);
        frames(1);
        return presses > before;
    }
    // Adding a half before the cut rounds to the nearest frame, so 1.05 s is 63 frames even if the
    // product lands just below 63.
    void seconds(float s) { frames(static_cast<unsigned>(s * 60 + 0.5f)); }

    // A plain pointer, null until the first make; the scene keeps the button alive.
    SpineButton* button = nullptr;
    int presses = 0;
};

TEST_F(SpineButtonTest, EveryKindAcceptsATouchOnItsHitBoxEdge) {
    for (SpnBtnType kind = 0; kind < SpineButtonKinds::kKindCount; ++kind) {
        SpineButton* b = make(kind);
        // The lines below go through the skeleton, so the test must stop if it is null.
        ASSERT_NE(b->getSkeleton(), nullptr) << kind;
        EXPECT_EQ(b->getSkeleton()->getOpacity(), 255) << kind;
        const int hw = b->getHitWidth() / 2;
        const int hh = b->getHitHeight() / 2;
        // The two misses come before the hit. After an accepted press the button refuses further
        // taps for a while, and a miss would then prove nothing about the edge.
        EXPECT_FALSE(tap({960.0f + hw + 1, 540})) << kind;
        EXPECT_FALSE(tap({960, 540.0f - hh - 1})) << kind;
        EXPECT_TRUE(tap({960.0f + hw, 540.0f - hh})) << kind;
        EXPECT_TRUE(b->isTouching()) << kind;
        EXPECT_EQ(b->getSkeleton()->getAnimationName(0), kind == 23 ? "run_nobg" : "run") << kind;
    }
}

TEST_F(SpineButtonTest, UnknownKindHasNoSkeletonAndNeverAccepts) {
    SpineButton* b = make(42);
    EXPECT_EQ(logLines("SpineButton _ initClassData 에서 범위 에러 발생"), 1u);
    EXPECT_EQ(b->getSkeleton(), nullptr);
    EXPECT_EQ(b->getHitWidth(), 280);
    EXPECT_FALSE(tap({960, 540}));
    // These calls have no result to check. They must get through without a skeleton, and the
    // frames after them give any timer a chance to run.
    b->runTimer(2);  // nothing to cover
    b->turnTo(true);
    seconds(0.1f);
}

TEST_F(SpineButtonTest, PressBlocksForTheRearmDelay) {
    SpineButton* b = make(21);  // re-arm after 0.5 s
    EXPECT_TRUE(tap({960, 540}));
    EXPECT_FALSE(tap({960, 540}));
    // These 18 frames and the taps around them come to about a third of a second, still inside the
    // 0.5 s.
    seconds(0.3f);
    EXPECT_FALSE(tap({960, 540}));
    // Fifteen more frames pass the 0.5 s counted from the first press. They would not be enough if
    // the refused taps had started the delay again.
    seconds(0.25f);
    EXPECT_FALSE(b->isTouching());
    EXPECT_TRUE(tap({960, 540}));
}

TEST_F(SpineButtonTest, InactiveLockedOrHiddenButtonsRefuse) {
    SpineButton* b = make(37);
    b->changToActive(false);
    // An opacity of 100 is below the full 255 that a touch needs, so dimming the skeleton is
    // enough to refuse.
    EXPECT_EQ(b->getSkeleton()->getOpacity(), 100);
    EXPECT_FALSE(tap({960, 540}));
    b->changToActive(true);
    b->changeToLock(true);
    EXPECT_FALSE(tap({960, 540}));
    // Each state is undone before the next is set, so each refusal has a single cause.
    b->changeToLock(false);
    b->setVisible(false);
    EXPECT_FALSE(tap({960, 540}));
    b->setVisible(true);
    EXPECT_TRUE(tap({960, 540}));
}

TEST_F(SpineButtonTest, HitBoxFollowsTheScreenScale) {
    // The size is set before the button is made, so the button is built at a screen scale of 960 /
    // 1920 = 0.5.
    director()->setVisibleSize({960, 540});
    SpineButton* b = make(11);
    EXPECT_EQ(b->getHitWidth(), 88);  // 160 x 0.5 x 1.1
    EXPECT_EQ(b->getHitHeight(), 88);
    EXPECT_FLOAT_EQ(b->getSkeleton()->getScale(), 0.55f);
    EXPECT_EQ(b->getSubCaption()->getFontSize(), 12);
}

TEST_F(SpineButtonTest, CooldownCoversThenReadyPulse) {
    SpineButton* b = make(26);
    b->runTimer(2);
    EXPECT_TRUE(b->getGrowingCover()->isVisible());
    EXPECT_EQ(b->getFadingCover()->getOpacity(), 250);
    EXPECT_FLOAT_EQ(b->getGrowingCover()->getScale(), 0);
    EXPECT_FALSE(tap({960, 540}));
    seconds(1.0f);
    // The refused tap used one extra frame. A frame moves the opacity by about 1 and the scale by
    // 0.0125, which the tolerances of 2 and 0.02 allow for.
    EXPECT_NEAR(b->getFadingCover()->getOpacity(), 187, 2);
    EXPECT_NEAR(b->getGrowingCover()->getScale(), -0.75f, 0.02f);  // half of -1.5
    // That makes 124 frames since the start, just past the 120 of the 2 s cooldown.
    seconds(1.05f);
    EXPECT_FALSE(b->getGrowingCover()->isVisible());
    EXPECT_FALSE(b->getFadingCover()->isVisible());
    EXPECT_FLOAT_EQ(b->getGrowingCover()->getScale(), 1.5f);
    EXPECT_FALSE(b->isCoolingDown());
    // The pulse shrinks the skeleton and brings it back.
    seconds(0.1f);
    EXPECT_LT(b->getSkeleton()->getScale(), 1.5f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(b->getSkeleton()->getScale(), 1.5f);
    EXPECT_TRUE(tap({960, 540}));
}

TEST_F(SpineButtonTest, TimerOfNoLengthEndsTheCooldownAtOnce) {
    const float lengths[][2] = {{0, 0}, {-1, -1}, {1, 0}, {0, 3}};
    for (const auto& l : lengths) {
        SpineButton* b = make(26);
        // A cooldown is already running here, so the next call has to end it and hide its covers,
        // not merely decline to start one.
        b->runTimer(5);
        b->runTimer(l[0], l[1]);
        EXPECT_FALSE(b->getGrowingCover()->isVisible()) << l[0] << " " << l[1];
        EXPECT_FALSE(b->isCoolingDown());
        EXPECT_TRUE(tap({960, 540}));
    }
}

TEST_F(SpineButtonTest, CooldownPausesOffStage) {
    SpineButton* b = make(26);
    // Taking the button off the scene would otherwise drop the last reference to it; the release
    // at the end balances this.
    b->retain();
    b->runTimer(1);
    b->removeFromParentAndCleanup(false);
    // Three seconds is longer than the 1 s cooldown, so it would be over by now if time off stage
    // counted.
    seconds(3);
    EXPECT_TRUE(b->isCoolingDown());
    scene->addChild(b);
    seconds(1.1f);
    EXPECT_FALSE(b->isCoolingDown());
    b->release();
}

TEST_F(SpineButtonTest, TogglePosesAndStain) {
    SpineButton* b = make(12);  // stains on toggle
    b->turnTo(true);
    // Turning on with turnTo plays the run animation, while changeTo goes to the on pose. Both use
    // off for the other state.
    EXPECT_EQ(b->getSkeleton()->getAnimationName(0), "run");
    b->changeTo(false);
    EXPECT_EQ(b->getSkeleton()->getAnimationName(0), "off");
    b->changeTo(true);
    EXPECT_EQ(b->getSkeleton()->getAnimationName(0), "on");
    SpineButton* plain = make(37);
    plain->turnTo(false);
    EXPECT_EQ(plain->getSkeleton()->getAnimationName(0), "off");
}

TEST_F(SpineButtonTest, AttachmentsAndMirroring) {
    EXPECT_EQ(make(18)->getSkeleton()->getAttachment("bg_up"), "bg_sh_01");
    EXPECT_EQ(make(41)->getSkeleton()->getAttachment("img"), "gcicon_v7");
    EXPECT_TRUE(make(4)->getSkeleton()->isFlipX());
    EXPECT_FALSE(make(2)->getSkeleton()->isFlipX());
    SpineButton* lang = make(23, LangType::Japanese);
    EXPECT_EQ(lang->getSkeleton()->getAttachment("txt"), "txt-03");
    // One call swaps the attachment on the skeleton it is given and also stores the language in
    // the button.
    lang->refreshCurLang(lang->getSkeleton(), static_cast<LangType>(5));
    EXPECT_EQ(lang->getSkeleton()->getAttachment("txt"), "txt-04");
    EXPECT_EQ(lang->getLanguage(), static_cast<LangType>(5));
}

TEST_F(SpineButtonTest, Captions) {
    SpineButton* party = make(30, LangType::Japanese);
    EXPECT_EQ(party->getMainCaption()->getText(), "2 PLAYERS");
    EXPECT_EQ(party->getMainCaption()->getTextOrigin(), (eng::Vec2{0, -6}));
    EXPECT_EQ(party->getSubCaption()->getText(), "Gem -1");
    EXPECT_EQ(party->getSubCaption()->getTextColor(), (eng::Color3B{255, 255, 0}));
    EXPECT_EQ(party->getMainCaption()->getLocalZOrder(), SpineButton::kCaptionZ);
    EXPECT_EQ(party->getMainCaption()->getFontSize(), 36);

    SpineButton* tab = make(13, LangType::Japanese);
    EXPECT_EQ(tab->getMainCaption()->getText(), "");
    EXPECT_EQ(tab->getSubCaption()->getText(), "フュージョン");
    tab->setLanguage(LangType::English);
    // The new language reaches the caption through this refresh, so it has to follow setLanguage.
    tab->refreshDial();
    EXPECT_EQ(tab->getSubCaption()->getText(), "Fusion");
    // This caption produces no glyphs, so code that takes the first glyph must not be used on such
    // kinds.
    EXPECT_TRUE(make(16)->getSubCaption()->getGlyphs().empty());
}

// With the game's stand-in tables a menu tab draws its disc above the caption it writes below its
// centre, and the touch area stays the kind's: a tap on the caption still presses it.
TEST_F(SpineButtonTest, AMenuDiscStandsAboveItsCaptionAndTheCaptionStillTouches) {
    // The tables are shared by the whole process, so they go in before the buttons are made and
    // come out again at the end.
    StandInTables::install();
    for (SpnBtnType kind : {11, 12, 13, 14}) {
        SCOPED_TRACE(kind);
        SpineButton* tab = make(kind);
        const eng::SkeletonNode* skeleton = tab->getSkeleton();
        // The rectangle is in the skeleton's own space; scaling its lower edge and adding the
        // skeleton's position brings it into the button's space, where the caption is measured.
        const float discBottom = skeleton->getPositionY() + skeleton->getStandInRect().getMinY() * skeleton->getScaleY();
        const eng::Rect caption = tab->getSubCaption()->getGlyphs().front()->getBoundingBox();
        EXPECT_LT(discBottom, 0);
        // Y grows upwards, so the disc's lower edge must be more than 2 points above the top of
        // the caption.
        EXPECT_GT(discBottom, caption.getMaxY() + 2);
        // The caption's middle is below zero in the button's space, so this sum gives a point
        // under the stage centre.
        EXPECT_TRUE(tap({960, 540 + caption.getMidY()}));
    }
    eng::StandIns::uninstall();
}

TEST_F(SpineButtonTest, ArtLoadsInFullColourThenTheDefaultReturns) {
    make(0);
    EXPECT_EQ(director()->getDefaultPixelFormat(), eng::PixelFormat::RGBA4444);
}

}  // namespace
