/*
 * Runs a two-step RotateSteps and the equivalent Sequence of RotateBy actions through one
 * ActionManager, comparing rotation and running-action count after each update, then checks the
 * final state on its own.
 */
#include <gtest/gtest.h>

#include <array>

#include "EngineFixture.h"
#include "SideBySide.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/actions/RotateSteps.h"

using namespace eng;

namespace {

using RotateStepsTest = EngineFixture;

// Rotate steps beside the sequence of turns they replace, on two nodes side by side: the same
// rotation on every frame, to the end of the last turn and after it.
TEST_F(RotateStepsTest, TurnsAsASequenceOfTurnsOnEveryFrame) {
    struct Case {
        const char* name;
        std::array<float, 2> times;
        std::array<float, 2> degrees;
        float start;
        float frameTime;
    };
    const float f = 1.0f / 60.0f;
    // Steps need not end on a frame boundary: 0.37 s at 1/30 s a frame is 11.1 frames, so the
    // twelfth frame spans both turns.
    const Case cases[] = {
        {"a spinning projectile", {0.72f, 0.18f}, {720.0f, 360.0f}, 0.0f, f},
        {"a tilted one turning back", {0.9f, 0.9f}, {-120.0f, -30.0f}, 45.0f, f},
        {"two frames a step", {0.37f, 0.11f}, {33.3f, -200.0f}, -10.0f, 2 * f},
        {"a turn of no time", {0.0f, 0.25f}, {90.0f, 15.0f}, 5.0f, 0.04f},
    };
    ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [parts, fused] = sideBySide(scene, [&](Node* n) { n->setRotation(c.start); });
        parts->runAction(Sequence::create(RotateBy::create(c.times[0], c.degrees[0]),
                                          RotateBy::create(c.times[1], c.degrees[1]), nullptr));
        fused->runAction(RotateSteps<2>::create(c.times, c.degrees));
        // The longest case lasts 1.8 s, or 108 frames of 1/60 s, so 130 also covers frames after
        // the end.
        for (int frame = 0; frame < 130; ++frame) {
            actions.update(c.frameTime);
            SCOPED_TRACE(frame);
            // Exact equality, so even a rounding difference between the two fails.
            EXPECT_EQ(fused->getRotation(), parts->getRotation());
            EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), actions.getNumberOfRunningActionsInTarget(parts));
        }
        // Angles add up unwrapped: 0 + 720 + 360 must read 1080. Rounding gets a tolerance here.
        EXPECT_FLOAT_EQ(fused->getRotation(), c.start + c.degrees[0] + c.degrees[1]);
        EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), 0u);
    }
}

}  // namespace
