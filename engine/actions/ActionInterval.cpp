#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace eng {

namespace {
// Frame times are sums of 1/60; 60 of them complete a 1 s action.
constexpr double kEpsilon = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    setDone(false);
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    const bool reached = elapsed_ + kEpsilon >= duration_;
    const float t = reached ? 1.0f : static_cast<float>(elapsed_ / duration_);
    if (reached) setDone(true);
    update(t);
}

}  // namespace eng
