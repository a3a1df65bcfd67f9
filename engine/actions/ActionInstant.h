#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace eng {

// An action that does its work at once (update(1)) on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
};

}  // namespace eng
