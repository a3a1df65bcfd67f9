#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "actors/HitFlash.h"
#include "actors/HitReaction.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/SideBySide.h"

namespace {

using HitReactionTest = EngineFixture;

// The reaction as it was built from parts: the hold beside the squash's three scale steps (the
// hold alone for a rigid body), then the call.
eng::Action* builtFromParts(float hold, std::optional<HitReaction::Squash> squash, std::function<void()> done) {
    eng::FiniteTimeAction* reaction = eng::DelayTime::create(hold);
    if (squash) {
        const auto& steps = HitReaction::kStepTimes;
        auto* body = eng::Sequence::create(eng::ScaleTo::create(steps[0], squash->peak), eng::ScaleTo::create(steps[1], squash->low),
                                           eng::ScaleTo::create(steps[2], 1.0f), nullptr);
        reaction = eng::Spawn::create(reaction, body, nullptr);
    }
    return eng::Sequence::create(reaction, eng::CallFunc::create(std::move(done)), nullptr);
}

// The reaction beside the actions it replaces, on two bodies side by side, frame by frame: the same scale to the bit on every frame and
// the call on the same frame, also for hits that come while an earlier reaction still squashes.
TEST_F(HitReactionTest, ScalesAndCallsAsTheHoldSquashAndCallDid) {
    struct Case {
        const char* name;
        float hold;
        std::optional<HitReaction::Squash> squash;
        float startScale;
        std::vector<int> hitFrames;  // a reaction starts on each
        float frameTime;
    };
    const float f = 1.0f / 60.0f;
    const HitReaction::Squash flinch{1.1f, 0.85f}, shrug{1.05f, 0.95f};
    const Case cases[] = {
        {"flinch, a second's hold", 30 / 30.0f, flinch, 1.0f, {0}, f},
        {"no flinch, a hold shorter than the squash", 2 / 30.0f, shrug, 1.0f, {0}, f},
        {"no hold", 0.0f, shrug, 1.0f, {0}, f},
        {"rigid", 12 / 30.0f, std::nullopt, 1.0f, {0}, f},
        {"rigid, a hold shorter than a squash", 2 / 30.0f, std::nullopt, 1.3f, {0}, f},
        {"already scaled", 9 / 30.0f, flinch, 1.7f, {0}, f},
        {"hits piling up mid-squash", 6 / 30.0f, shrug, 1.0f, {0, 2, 3, 7, 8, 20}, f},
        {"double speed", 9 / 30.0f, flinch, 1.0f, {0, 4}, 2 * f},
        {"a twentieth a frame", 9 / 30.0f, flinch, 1.0f, {0, 1}, 0.05f},
        {"a twenty-fifth a frame, a short hold", 2 / 30.0f, shrug, 1.0f, {0, 1}, 0.04f},
    };
    eng::ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [parts, fused] = sideBySide(scene, [&](eng::Node* n) { n->setScale(c.startScale); });
        std::vector<int> partsCalls, fusedCalls;
        int frame = 0;
        while (frame < 200) {
            for (int hit : c.hitFrames) {
                if (hit != frame) continue;
                parts->runAction(builtFromParts(c.hold, c.squash, [&] { partsCalls.push_back(frame); }));
                fused->runAction(HitReaction::create(c.hold, c.squash, [&] { fusedCalls.push_back(frame); }));
            }
            actions.update(c.frameTime);
            ++frame;
            SCOPED_TRACE(frame);
            EXPECT_EQ(fused->getScaleX(), parts->getScaleX());
            EXPECT_EQ(fused->getScaleY(), parts->getScaleY());
        }
        EXPECT_EQ(partsCalls.size(), c.hitFrames.size());
        EXPECT_EQ(fusedCalls, partsCalls);
        EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), 0u);
        EXPECT_EQ(fused->getScaleX(), c.squash ? 1.0f : c.startScale);
    }
}

// The flash beside the two tints it replaces: the same colour on every frame, also when hits come
// while an earlier flash still tints.
TEST_F(HitReactionTest, FlashTintsAsTheTwoTintsDid) {
    struct Case {
        const char* name;
        eng::Color3B flash, start;
        std::vector<int> hitFrames;
        float frameTime;
    };
    const float f = 1.0f / 60.0f;
    const Case cases[] = {
        {"one hit", {255, 150, 150}, eng::Color3B::WHITE, {0}, f},
        {"hits piling up", {255, 150, 150}, eng::Color3B::WHITE, {0, 1, 3, 4, 9}, f},
        {"from a stained body", {255, 150, 150}, {50, 50, 200}, {0}, f},
        {"double speed", {10, 250, 99}, {128, 128, 128}, {0, 2}, 2 * f},
        {"a twenty-fifth a frame", {255, 150, 150}, eng::Color3B::WHITE, {0, 1}, 0.04f},
    };
    eng::ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [parts, fused] = sideBySide(scene, [&](eng::Node* n) { n->setColor(c.start); });
        bool tinted = false;
        for (int frame = 0; frame < 40; ++frame) {
            for (int hit : c.hitFrames) {
                if (hit != frame) continue;
                parts->runAction(eng::Sequence::create(eng::TintTo::create(HitFlash::kStepTimes[0], c.flash),
                                                       eng::TintTo::create(HitFlash::kStepTimes[1], eng::Color3B::WHITE),
                                                       nullptr));
                fused->runAction(HitFlash::create(c.flash));
            }
            actions.update(c.frameTime);
            SCOPED_TRACE(frame);
            EXPECT_EQ(fused->getColor(), parts->getColor());
            tinted = tinted || (parts->getColor() != c.start && parts->getColor() != eng::Color3B::WHITE);
        }
        EXPECT_TRUE(tinted);
        EXPECT_EQ(fused->getColor(), eng::Color3B::WHITE);
        EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), 0u);
    }
}

// The call may stop the body's actions and start a new reaction, as a unit's next state does.
TEST_F(HitReactionTest, TheCallMayStopTheBodysActionsAndReactAgain) {
    eng::Node* body = eng::Node::create();
    scene->addChild(body);
    int calls = 0;
    std::function<void()> done = [&] {
        ++calls;
        body->stopAllActions();
        if (calls < 3) body->runAction(HitReaction::create(0.1f, HitReaction::Squash{1.1f, 0.85f}, done));
    };
    body->runAction(HitReaction::create(0.1f, HitReaction::Squash{1.1f, 0.85f}, done));
    frames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(body->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(body->getScaleX(), 1.0f);
}

}  // namespace
