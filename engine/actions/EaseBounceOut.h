#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Overshoots to the end and bounces back on it, like a dropped ball.
class EaseBounceOut final : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBounceOut* clone() const override { return create(inner_->clone()); }
    float ease(float t) const override;
};

}  // namespace eng
