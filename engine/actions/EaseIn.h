#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Starts slow and speeds up: t to the power of rate.
class EaseIn final : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    EaseIn* clone() const override { return create(inner_->clone(), rate_); }
    float ease(float t) const override;

private:
    float rate_ = 2.0f;
};

}  // namespace eng
