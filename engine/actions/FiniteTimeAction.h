#pragma once

#include "engine/actions/Action.h"

namespace eng {

// An action with a known duration in seconds (0 for instant ones); the parts of
// sequences, spawns and repeats.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0.0f;
};

}  // namespace eng
