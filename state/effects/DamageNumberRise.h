#pragma once

#include <cstdint>

#include "engine/Vec2.h"
#include "engine/actions/ActionInterval.h"

// A damage number's whole life in one action: one hop onto `at`, then a fade to nothing, both
// under one in-out ease, then the number removes itself. Each frame it sets the very position and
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
    enum class Leg { Waiting, Jump, Fade, Risen, Over };
    // Progress e of the jump then the fade, each leg reading its start when it begins.
    void rise(float e);

    float jumpTime_ = 0;
    float fadeTime_ = 0;
    double jumpEnd_ = 0;  // when the jump ends and the fade ends, as seconds of the eased time
    double fadeEnd_ = 0;
    eng::Vec2 at_;
    float height_ = 0;
    Leg leg_ = Leg::Waiting;
    eng::Vec2 jumpStart_;
    uint8_t fadeStart_ = 0;
};
