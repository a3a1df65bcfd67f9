/*
 * Runs a fused jump action and the plain sequence it stands for under one action manager and
 * compares the two nodes after every update, so a difference in path, landing or finishing frame
 * shows up at once. The cases vary frame time, start, easing and a hop of no time. A second part
 * checks the height formula alone, bit for bit, against one built on the library's remainder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "SideBySide.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/actions/JumpHeight.h"
#include "engine/actions/JumpSteps.h"

using namespace eng;

namespace {

using JumpStepsTest = EngineFixture;

// Jump steps beside the sequence of (eased) jumps they replace, on two nodes side by side: the
// same position on every frame, to the last landing and after it.
TEST_F(JumpStepsTest, HopsAsASequenceOfJumpsOnEveryFrame) {
    struct Case {
        const char* name;
        std::array<float, 2> times;
        std::array<Hop, 2> hops;
        Vec2 start;
        float frameTime;
    };
    // The times are chosen so that 70 frames outlast each pair of hops: the first case needs 0.72
    // + 0.18 = 0.9 seconds, which is 54 frames of a sixtieth, and the rest of the loop watches
    // both nodes at rest.
    const float f = 1.0f / 60.0f;
    const Case cases[] = {
        {"a projectile's bounce", {0.72f, 0.18f}, {Hop{Vec2(), 240.0f, 1.3f}, Hop{Vec2(), 80.0f}}, Vec2(0, 0), f},
        {"away from its start, two frames a step", {0.5f, 0.3f},
         {Hop{Vec2(40, -10), 60.0f, 1.3f}, Hop{Vec2(55, 0), 12.0f}}, Vec2(-7, 3), 2 * f},
        {"both eased, a twenty-fifth a frame", {0.31f, 0.27f},
         {Hop{Vec2(9, 9), 30.0f, 2.0f}, Hop{Vec2(-4, 1), 50.0f, 0.6f}}, Vec2(1, 2), 0.04f},
        {"a hop of no time", {0.0f, 0.4f}, {Hop{Vec2(20, 0), 90.0f, 1.3f}, Hop{Vec2(), 30.0f}}, Vec2(5, 5), f},
    };
    ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [parts, fused] = sideBySide(scene, [&](Node* n) { n->setPosition(c.start); });
        // Builds the plain counterpart of hop i. A rate of exactly 1 leaves the jump bare; other
        // rates wrap it in an ease, so the sequence holds an ease only where the hop asks for one.
        const auto jump = [&](std::size_t i) -> ActionInterval* {
            ActionInterval* to = JumpTo::create(c.times[i], c.hops[i].to, c.hops[i].height, 1);
            return c.hops[i].easeOutRate == 1.0f ? to : EaseOut::create(to, c.hops[i].easeOutRate);
        };
        parts->runAction(Sequence::create(jump(0), jump(1), nullptr));
        fused->runAction(JumpSteps<2>::create(c.times, c.hops));
        std::vector<float> heights;
        for (int frame = 0; frame < 70; ++frame) {
            actions.update(c.frameTime);
            SCOPED_TRACE(frame);
            EXPECT_EQ(fused->getPosition(), parts->getPosition());
            // Equal counts on each frame mean that both actions also finish on the same frame,
            // which equal positions alone would not show once the nodes stand still.
            EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), actions.getNumberOfRunningActionsInTarget(parts));
            heights.push_back(parts->getPositionY());
        }
        EXPECT_EQ(fused->getPosition(), c.hops[1].to);
        EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), 0u);
        // The node really rises on the way.
        EXPECT_GT(*std::max_element(heights.begin(), heights.end()), c.start.y + 10.0f);
    }
}

// Refusal is a null action, so a caller with a computed rate has to check the result before
// running it.
TEST_F(JumpStepsTest, AnEaseRateOfZeroOrBelowIsRefused) {
    EXPECT_EQ(JumpSteps<1>::create({0.2f}, {Hop{Vec2(), 10.0f, 0.0f}}), nullptr);
    EXPECT_EQ(JumpSteps<1>::create({0.2f}, {Hop{Vec2(), 10.0f, -1.0f}}), nullptr);
}

}  // namespace

namespace {

// The height within the first hop is worked out without the C library's remainder: the same
// bits as with it, at every progress near and between the hops' ends, below 0 and for NaN.
TEST(JumpHeightTest, MatchesTheRemainderOfTheLibraryEverywhere) {
    // The reference: a parabola over each hop's own fraction. At t 0.25 with one jump, 240 * 4 *
    // 0.25 * 0.75 gives 180; with two jumps the fraction is 0.5 and the height the full 240. The
    // remainder keeps the sign of t, so progress below 0 gives a height below 0.
    const auto withLibrary = [](float t, float height, int jumps) {
        if (t >= 1.0f) return 0.0f;
        const float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return height * 4.0f * frac * (1.0f - frac);
    };
    std::vector<float> ts = {0.0f, -0.0f, std::nextafter(1.0f, 0.0f), std::nextafter(0.0f, -1.0f), -0.5f, -1.0f, -3.25f,
                             std::nanf(""), -std::numeric_limits<float>::infinity(), 1e-30f};
    for (int i = -200; i <= 1200; ++i) ts.push_back(static_cast<float>(i) / 1000.0f);
    // Hops meet at these fractions when there are two, three or four of them, so the nearest
    // floats on both sides are where a rounding difference would pick the wrong hop.
    for (float k : {0.25f, 0.5f, 1.0f / 3.0f, 0.75f}) {
        ts.push_back(std::nextafter(k, 0.0f));
        ts.push_back(std::nextafter(k, 1.0f));
    }
    for (const int jumps : {1, 2, 3, 4}) {
        for (const float t : ts) {
            const float want = withLibrary(t, 240.0f, jumps), got = jumpHeight(t, 240.0f, jumps);
            // NaN never equals itself and its bits may differ between two calculations, so only
            // being NaN is compared.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << t << " x" << jumps;
            } else {
                // Comparing bits tells -0 from 0, which a float comparison would accept as equal.
                EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << t << " x" << jumps;
            }
        }
    }
}

}  // namespace
