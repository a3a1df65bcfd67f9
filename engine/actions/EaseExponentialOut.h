/*
 * Declares an easing curve of fixed steepness, which needs only the action it wraps.
 */
#pragma once

#include "engine/actions/ActionEase.h"

namespace eng {

// Starts very fast and settles exponentially.
class EaseExponentialOut final : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    // The inner action is cloned as well, so the copy can run on another node.
    EaseExponentialOut* clone() const override { return create(inner_->clone()); }
    float ease(float t) const override;
};

}  // namespace eng
