#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Waits; a 0 s delay ends on the next tick.
class DelayTime final : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(duration_); }
    void update(float) override {}
};

}  // namespace eng
