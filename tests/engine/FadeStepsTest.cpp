#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "EngineFixture.h"
#include "SideBySide.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/actions/FadeSteps.h"

using namespace eng;

namespace {

using FadeStepsTest = EngineFixture;

// Fade steps beside the sequence of fades they replace, once and repeated forever, on two nodes
// side by side, and a fade loop beside both repeated forever: the same opacity on every frame,
// over several rounds of the repeat.
TEST_F(FadeStepsTest, FadesAsASequenceOfFadesOnEveryFrame) {
    struct Case {
        const char* name;
        std::array<float, 3> times;
        std::array<uint8_t, 3> opacities;
        uint8_t start;
        bool forever;
        float frameTime;
    };
    const float f = 1.0f / 60.0f;
    const Case cases[] = {
        {"a blink, repeated", {0.125f, 0.25f, 0.125f}, {127, 25, 127}, 255, true, f},
        {"a blink at double speed", {0.125f, 0.25f, 0.125f}, {127, 25, 127}, 200, true, 2 * f},
        {"uneven steps, a twenty-fifth a frame", {0.07f, 0.0f, 0.31f}, {0, 255, 3}, 90, true, 0.04f},
        {"frames longer than a round", {0.05f, 0.1f, 0.05f}, {127, 25, 127}, 255, true, 0.23f},
        {"once", {0.2f, 0.1f, 0.3f}, {10, 240, 0}, 128, false, f},
    };
    ActionManager& actions = *director()->getActionManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [parts, fused] = sideBySide(scene, [&](Node* n) { n->setOpacity(c.start); });
        Node* looped = Node::create();
        scene->addChild(looped);
        looped->setOpacity(c.start);
        ActionInterval* sequence = Sequence::create(FadeTo::create(c.times[0], c.opacities[0]),
                                                    FadeTo::create(c.times[1], c.opacities[1]),
                                                    FadeTo::create(c.times[2], c.opacities[2]), nullptr);
        ActionInterval* steps = FadeSteps<3>::create(c.times, c.opacities);
        if (c.forever) {
            parts->runAction(RepeatForever::create(sequence));
            fused->runAction(RepeatForever::create(steps));
            looped->runAction(FadeLoop<3>::create(c.times, c.opacities));
        } else {
            parts->runAction(sequence);
            fused->runAction(steps);
        }
        std::vector<uint8_t> seen;
        for (int frame = 0; frame < 150; ++frame) {
            actions.update(c.frameTime);
            SCOPED_TRACE(frame);
            EXPECT_EQ(fused->getOpacity(), parts->getOpacity());
            if (c.forever) EXPECT_EQ(looped->getOpacity(), parts->getOpacity());
            seen.push_back(parts->getOpacity());
        }
        EXPECT_EQ(actions.getNumberOfRunningActionsInTarget(fused), actions.getNumberOfRunningActionsInTarget(parts));
        // The opacity really moves on the way (not only at the ends of the steps).
        std::sort(seen.begin(), seen.end());
        EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), c.frameTime < 0.1f ? 6 : 3);
    }
}

}  // namespace
