#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ColorLerp.h"
#include "engine/actions/StepTimeline.h"

namespace eng {

// Fades through N opacities one after the other, each step from the opacity it finds when it
// begins: the same opacity on every frame as a Sequence of N FadeTo, in one action (a blinking
// figure repeats its steps for as long as it lives).
//   node->runAction(RepeatForever::create(FadeSteps<3>::create({0.125f, 0.25f, 0.125f}, {127, 25, 127})));
template <std::size_t N>
class FadeSteps final : public ActionInterval {
public:
    static FadeSteps* create(const std::array<float, N>& times, const std::array<uint8_t, N>& opacities) {
        return createAutoreleased<FadeSteps>(times, opacities);
    }
    bool init(const std::array<float, N>& times, const std::array<uint8_t, N>& opacities) {
        steps_ = StepTimeline<N>(times);
        opacities_ = opacities;
        return initWithDuration(steps_.duration());
    }
    FadeSteps* clone() const override { return create(steps_.times(), opacities_); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        steps_.restart();
    }
    void update(float t) override {
        if (!target_) return;
        steps_.advance(
            t, [this](std::size_t) { start_ = target_->getOpacity(); },
            [this](std::size_t step, float u) {
                const uint8_t to = opacities_[step];
                const float from = start_;
                target_->setOpacity(u >= 1.0f ? to : roundedChannel(from + (static_cast<float>(to) - from) * u));
            });
    }

private:
    StepTimeline<N> steps_;
    std::array<uint8_t, N> opacities_{};
    uint8_t start_ = 0;  // the opacity the current step began from
};

}  // namespace eng
