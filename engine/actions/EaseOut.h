#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Starts fast and slows down: t to the power of 1 / rate.
class EaseOut final : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    EaseOut* clone() const override { return create(inner_->clone(), rate_); }
    float ease(float t) const override;

private:
    float rate_ = 2.0f;
};

}  // namespace eng
