#pragma once

#include "engine/RefPtr.h"
#include "engine/actions/ActionInterval.h"

namespace eng {

// Runs an interval action along an easing curve: progress t becomes ease(t). Every
// curve ends exactly at 1, so the eased action ends on its exact end value.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The curve; ease(0) is 0.
    virtual float ease(float t) const = 0;

protected:
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
