#pragma once

#include <array>

#include "engine/Color3B.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepTimeline.h"

// The tint of a struck body in one action: to `flash` over 0.03 s, then back to white over
// 0.05 s, each step from the colour it finds when it begins, the same colours on every frame as
// a sequence of the two tints.
class HitFlash final : public eng::ActionInterval {
public:
    static constexpr std::array<float, 2> kStepTimes = {0.03f, 0.05f};

    static HitFlash* create(const eng::Color3B& flash);
    bool init(const eng::Color3B& flash);
    HitFlash* clone() const override { return create(colours_[0]); }
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    eng::StepTimeline<kStepTimes.size()> steps_;
    eng::Color3B colours_[kStepTimes.size()];
    eng::Color3B start_;  // the colour the current step began from
};
