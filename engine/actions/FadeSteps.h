#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"
#include "engine/actions/StepsAction.h"

namespace eng {

// A step of FadeSteps: fades to its opacity as FadeTo does.
struct FadeStep {
    using Part = uint8_t;
    static bool accepts(Part) { return true; }
    static uint8_t read(const Node& node) { return node.getOpacity(); }
    static void apply(Node& node, uint8_t start, uint8_t to, float u) {
        const float from = start;
        node.setOpacity(u >= 1.0f ? to : roundedChannel(from + (static_cast<float>(to) - from) * u));
    }
};

// Fades through N opacities one after the other.
//   node->runAction(FadeSteps<3>::create({0.2f, 0.1f, 0.3f}, {10, 240, 0}));
template <std::size_t N>
using FadeSteps = StepsAction<N, FadeStep>;

// The same fades over and over until stopped (a blinking figure, for as long as it lives).
//   node->runAction(FadeLoop<3>::create({0.125f, 0.25f, 0.125f}, {127, 25, 127}));
template <std::size_t N>
using FadeLoop = LoopedSteps<N, FadeStep>;

}  // namespace eng
