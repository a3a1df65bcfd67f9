#include <gtest/gtest.h>

#include <vector>

#include "engine/ActionManager.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "state/effects/DamageNumberRise.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/SideBySide.h"

namespace {

using DamageNumberRiseTest = EngineFixture;

// The damage number's motion as it was built from parts: the jump and the fade in a sequence
// under one in-out ease, then the removal.
eng::Action* builtFromParts(float jumpTime, float fadeTime, eng::Vec2 at, float height) {
    auto* rise = eng::Sequence::create(eng::JumpTo::create(jumpTime, at, height, 1), eng::FadeOut::create(fadeTime), nullptr);
    return eng::Sequence::create(eng::EaseInOut::create(rise, 1.0f), eng::RemoveSelf::create(true), nullptr);
}

// Both motions side by side on two numbers, frame by frame: the same position and opacity to the
// bit on every frame, and the same frame of removal.
TEST_F(DamageNumberRiseTest, SetsWhatTheJumpFadeAndRemovalSetOnEveryFrame) {
    struct Case {
        const char* name;
        float jumpTime, fadeTime;
        eng::Vec2 start, at;
        float height;
        uint8_t opacity;
        std::vector<float> frameTimes;  // repeated in turn
    };
    const float f = 1.0f / 60.0f;
    const Case cases[] = {
        {"battle", 0.2f, 0.4f, {300, 240}, {300, 240}, 64.0f * 1.37f, 255, {f}},
        {"duel", 0.4f, 1.6f, {812.5f, 377.25f}, {812.5f, 377.25f}, 150.3f, 255, {f}},
        {"double speed", 0.2f, 0.4f, {300, 240}, {300, 240}, 99.9f, 255, {2 * f}},
        {"uneven frames", 0.2f, 0.4f, {300, 240}, {300, 240}, 77.7f, 255, {f, 2 * f, 0.5f * f, 3 * f}},
        {"a twentieth a frame: the jump ends a hair early", 0.2f, 0.4f, {300, 240}, {300, 240}, 64.0f, 255, {0.05f}},
        {"moved before its first step, half faded", 0.2f, 0.4f, {280, 200}, {301.3f, 251.9f}, 64.0f, 131, {f}},
        {"no jump", 0.0f, 0.4f, {300, 240}, {300, 240}, 64.0f, 255, {f}},
        {"no fade", 0.2f, 0.0f, {300, 240}, {300, 240}, 64.0f, 255, {f}},
        {"one long frame", 0.2f, 0.4f, {300, 240}, {300, 240}, 64.0f, 255, {1.0f}},
    };
    eng::ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [parts, fused] = sideBySide(scene, [&](eng::Node* n) {
            n->setPosition(c.start);
            n->setOpacity(c.opacity);
        });
        parts->runAction(builtFromParts(c.jumpTime, c.fadeTime, c.at, c.height));
        fused->runAction(DamageNumberRise::create(c.jumpTime, c.fadeTime, c.at, c.height));
        parts->retain();
        fused->retain();
        int frame = 0;
        bool moved = false, faded = false;
        while (parts->getParent() && frame < 1000) {
            actions.update(c.frameTimes[frame % c.frameTimes.size()]);
            ++frame;
            SCOPED_TRACE(frame);
            EXPECT_EQ(fused->getPosition().x, parts->getPosition().x);
            EXPECT_EQ(fused->getPosition().y, parts->getPosition().y);
            EXPECT_EQ(fused->getOpacity(), parts->getOpacity());
            EXPECT_EQ(fused->getParent(), parts->getParent());
            moved = moved || parts->getPosition() != c.start;
            faded = faded || parts->getOpacity() != c.opacity;
        }
        EXPECT_LT(frame, 1000);
        EXPECT_EQ(fused->getParent(), nullptr);
        EXPECT_EQ(fused->getPosition(), c.at);
        EXPECT_EQ(fused->getOpacity(), 0);
        EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), 0u);
        // The cases really move and fade on the way (not only at the end).
        EXPECT_TRUE(moved || c.jumpTime == 0.0f || frame == 1);
        EXPECT_TRUE(faded);
        parts->release();
        fused->release();
    }
}

// Stopped halfway (the battle's teardown), the number stays where it is and does not remove itself.
TEST_F(DamageNumberRiseTest, StoppedHalfwayLeavesTheNumberWhereItIs) {
    eng::Node* number = eng::Node::create();
    scene->addChild(number);
    number->setPosition(300, 240);
    number->runAction(DamageNumberRise::create(0.2f, 0.4f, {300, 240}, 64.0f));
    frames(20);
    const eng::Vec2 at = number->getPosition();
    const uint8_t opacity = number->getOpacity();
    EXPECT_LT(opacity, 255);
    number->stopAllActions();
    frames(60);
    EXPECT_EQ(number->getParent(), scene);
    EXPECT_EQ(number->getPosition(), at);
    EXPECT_EQ(number->getOpacity(), opacity);
}

}  // namespace
