#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepTimeline.h"

// A struck unit's reaction in one action: it holds for `hold` seconds while (unless the unit is
// rigid) its body squashes to `peak`, then `low`, then back to 1 over 0.03, 0.05 and 0.07 s, each
// step from the scale it finds when it begins; then `done` is called. The scale it sets on every
// frame is the one that a sequence of the hold-and-squash spawn and a call would set, without the
// seven actions a hit used to build (a full battle strikes ten units a frame).
class HitReaction final : public eng::ActionInterval {
public:
    struct Squash {
        float peak = 1.0f;
        float low = 1.0f;
    };
    // The squash's steps to peak, to low and back to 1, in seconds.
    static constexpr std::array<float, 3> kStepTimes = {0.03f, 0.05f, 0.07f};

    static HitReaction* create(float hold, std::optional<Squash> squash, std::function<void()> done);
    bool init(float hold, std::optional<Squash> squash, std::function<void()> done);
    HitReaction* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    // The squash at progress p of the whole reaction.
    void squashAt(float p);

    float hold_ = 0;
    std::optional<Squash> squash_;
    std::function<void()> done_;
    eng::StepTimeline<kStepTimes.size()> steps_;
    float stepScales_[kStepTimes.size()] = {};
    float startX_ = 1.0f;  // the scale the current step began from
    float startY_ = 1.0f;
    bool called_ = false;
};
