#pragma once

#include <cmath>
#include <cstddef>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Vec2.h"
#include "engine/actions/JumpHeight.h"
#include "engine/actions/StepsAction.h"

namespace eng {

// One hop to a point: its height and the rate of an ease-out on its progress (1 for none).
struct Hop {
    Vec2 to;
    float height = 0;
    float easeOutRate = 1.0f;
};

// A step of JumpSteps: one JumpTo, eased out by its rate as EaseOut does.
struct HopStep {
    using Part = Hop;
    static bool accepts(const Hop& hop) {
        if (hop.easeOutRate > 0.0f) return true;
        log("JumpSteps: ease rate %g refused, it must be above 0", static_cast<double>(hop.easeOutRate));
        return false;
    }
    static Vec2 read(const Node& node) { return node.getPosition(); }
    static void apply(Node& node, const Vec2& start, const Hop& hop, float u) {
        const float e = u >= 1.0f || hop.easeOutRate == 1.0f ? u : std::pow(u, 1.0f / hop.easeOutRate);
        if (e >= 1.0f) {
            node.setPosition(hop.to);
            return;
        }
        const Vec2 d = hop.to - start;
        node.setPosition(start + Vec2(d.x * e, d.y * e + jumpHeight(e, hop.height, 1)));
    }
};

// Hops to N points one after the other (an arched projectile's bounce runs one for the whole
// flight).
//   node->runAction(JumpSteps<2>::create({0.4f, 0.2f}, {Hop{Vec2(), 90, 1.3f}, Hop{Vec2(), 20}}));
template <std::size_t N>
using JumpSteps = StepsAction<N, HopStep>;

}  // namespace eng
