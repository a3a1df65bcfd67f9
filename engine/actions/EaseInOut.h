#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Slow at both ends: the power curve of rate on each half.
class EaseInOut final : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    EaseInOut* clone() const override { return create(inner_->clone(), rate_); }
    float ease(float t) const override;

private:
    float rate_ = 2.0f;
};

}  // namespace eng
