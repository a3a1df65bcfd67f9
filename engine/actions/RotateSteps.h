#pragma once

#include <array>
#include <cstddef>

#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepTimeline.h"

namespace eng {

// Turns by N angles one after the other, each from the rotation it finds when it begins: the same
// rotation on every frame as a Sequence of N RotateBy, in one action (an arched projectile's spin).
//   node->runAction(RotateSteps<2>::create({0.6f, 0.3f}, {720.0f, 360.0f}));
template <std::size_t N>
class RotateSteps final : public ActionInterval {
public:
    static RotateSteps* create(const std::array<float, N>& times, const std::array<float, N>& degrees) {
        return createAutoreleased<RotateSteps>(times, degrees);
    }
    bool init(const std::array<float, N>& times, const std::array<float, N>& degrees) {
        steps_ = StepTimeline<N>(times);
        degrees_ = degrees;
        return initWithDuration(steps_.duration());
    }
    RotateSteps* clone() const override { return create(steps_.times(), degrees_); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        steps_.restart();
    }
    void update(float t) override {
        if (!target_) return;
        steps_.advance(
            t, [this](std::size_t) { start_ = target_->getRotation(); },
            [this](std::size_t step, float u) { target_->setRotation(start_ + degrees_[step] * u); });
    }

private:
    StepTimeline<N> steps_;
    std::array<float, N> degrees_{};
    float start_ = 0;  // the rotation the current step began from
};

}  // namespace eng
