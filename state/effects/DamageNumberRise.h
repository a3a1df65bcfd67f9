#pragma once

#include <cstdint>

#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/StepTimeline.h"

// A damage number's whole life in one action: one hop onto `at`, then a fade to nothing, under an
// in-out ease of rate 1, then the number removes itself. Each frame it sets the very position and
// opacity that a sequence of the eased jump-and-fade and a removal step would, for a fraction of
// their cost (several hundred numbers are up at once in a full battle).
class DamageNumberRise final : public eng::ActionInterval {
public:
    static DamageNumberRise* create(float jumpTime, float fadeTime, eng::Vec2 at, float height);
    bool init(float jumpTime, float fadeTime, eng::Vec2 at, float height);
    DamageNumberRise* clone() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

private:
    static constexpr std::size_t kJump = 0;  // then the fade
    // Progress e of the jump then the fade, each leg reading its start when it begins.
    void rise(float e);

    eng::StepTimeline<2> legs_;
    eng::Vec2 at_;
    float height_ = 0;
    eng::Vec2 jumpStart_;
    uint8_t fadeStart_ = 0;
    bool removed_ = false;
};
