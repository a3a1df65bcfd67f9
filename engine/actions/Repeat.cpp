/*
 * Maps one overall progress onto several runs of an inner action, starting and stopping it around
 * each run. innerRunning_ records whether the inner action still needs a stop, so it is not
 * stopped twice.
 */
#include "engine/actions/Repeat.h"

#include <cmath>

#include "engine/Log.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createAutoreleased<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) {
        log("Repeat: needs an action and a count of at least 1");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() = default;

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double d = inner_->getDuration();
    // Number of runs that have ended by now, and the progress of the one running.
    const double runs = t >= 1.0f || d <= 0 ? times_ : t * static_cast<double>(times_);
    // With 4 runs, t = 0.625 gives runs = 2.5: two runs are finished here and the third gets
    // progress 0.5 below. A zero-length action does all its runs in one update.
    while (target_ && completed_ < times_ && completed_ + 1 <= runs + 1e-6) {
        inner_->update(1.0f);
        // The inner action may have stopped this one, in which case stop() has already dealt with
        // it.
        if (!target_) return;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
        if (completed_ < times_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
    }
    if (target_ && completed_ < times_) inner_->update(static_cast<float>(runs - completed_));
}

}  // namespace eng
