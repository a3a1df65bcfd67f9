#pragma once

#include <cstddef>

#include "engine/Node.h"
#include "engine/actions/StepsAction.h"

namespace eng {

// A step of RotateSteps: turns by its angle as RotateBy does.
struct RotateStep {
    using Part = float;
    static bool accepts(float) { return true; }
    static float read(const Node& node) { return node.getRotation(); }
    static void apply(Node& node, float start, float degrees, float u) { node.setRotation(start + degrees * u); }
};

// Turns by N angles one after the other (an arched projectile's spin).
//   node->runAction(RotateSteps<2>::create({0.6f, 0.3f}, {720.0f, 360.0f}));
template <std::size_t N>
using RotateSteps = StepsAction<N, RotateStep>;

}  // namespace eng
