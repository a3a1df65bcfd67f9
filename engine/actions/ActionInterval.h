#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

// An action that runs over its duration: each step adds the frame time and applies
// update(elapsed / duration). It is done on the step that reaches its duration; a zero
// duration is done on its first step, with update(1).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    ActionInterval* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }

private:
    double elapsed_ = 0;
};

}  // namespace eng
