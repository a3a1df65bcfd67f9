#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/JumpHeight.h"
#include "engine/actions/StepTimeline.h"

namespace eng {

// One hop to a point: its height and the rate of an ease-out on its progress (1 for none).
struct Hop {
    Vec2 to;
    float height = 0;
    float easeOutRate = 1.0f;
};

// Hops to N points one after the other, each from where it finds the node when it begins: the
// same position on every frame as a Sequence of N single JumpTo (each eased out by its rate), in
// one action (an arched projectile's bounce runs one for the whole flight).
//   node->runAction(JumpSteps<2>::create({0.4f, 0.2f}, {Hop{Vec2(), 90, 1.3f}, Hop{Vec2(), 20}}));
template <std::size_t N>
class JumpSteps final : public ActionInterval {
public:
    static JumpSteps* create(const std::array<float, N>& times, const std::array<Hop, N>& hops) {
        return createAutoreleased<JumpSteps>(times, hops);
    }
    bool init(const std::array<float, N>& times, const std::array<Hop, N>& hops) {
        for (const Hop& hop : hops) {
            if (!(hop.easeOutRate > 0.0f)) {
                log("JumpSteps: ease rate %g refused, it must be above 0", static_cast<double>(hop.easeOutRate));
                return false;
            }
        }
        steps_ = StepTimeline<N>(times);
        hops_ = hops;
        return initWithDuration(steps_.duration());
    }
    JumpSteps* clone() const override { return create(steps_.times(), hops_); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        steps_.restart();
    }
    void update(float t) override {
        if (!target_) return;
        steps_.advance(
            t, [this](std::size_t) { start_ = target_->getPosition(); },
            [this](std::size_t step, float u) {
                const Hop& hop = hops_[step];
                const float e = u >= 1.0f || hop.easeOutRate == 1.0f ? u : std::pow(u, 1.0f / hop.easeOutRate);
                if (e >= 1.0f) {
                    target_->setPosition(hop.to);
                    return;
                }
                const Vec2 d = hop.to - start_;
                target_->setPosition(start_ + Vec2(d.x * e, d.y * e + jumpHeight(e, hop.height, 1)));
            });
    }

private:
    StepTimeline<N> steps_;
    std::array<Hop, N> hops_{};
    Vec2 start_;  // where the current hop began
};

}  // namespace eng
