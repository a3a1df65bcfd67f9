/*
 * Starts all parts together and gives each its own progress from the shared time. A flag per part
 * in running_ tells which still need updates and a stop.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Spawn: no actions");
        return false;
    }
    float longest = 0;
    actions_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        actions_.pushBack(a);
        // The longest part sets the total, so parts of 0.2 s and 0.5 s make a spawn of 0.5 s.
        longest = std::max(longest, a->getDuration());
    }
    running_.assign(actions.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return createWithList(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_.at(i)->startWithTarget(target);
        running_[i] = true;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) actions_.at(i)->stop();
        running_[i] = false;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = t * static_cast<double>(duration_);
    // target_ is tested on every pass because a part's update may stop the whole spawn.
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* part = actions_.at(i);
        const double d = part->getDuration();
        // In that 0.5 s spawn, t = 0.5 is 0.25 s: the first part is finished and the second is at
        // 0.5.
        const bool finished = t >= 1.0f || now + 1e-6 >= d;
        part->update(finished ? 1.0f : static_cast<float>(now / d));
        // Checked again after the update, so a part already stopped through stop() is not stopped
        // twice.
        if (finished && target_ && running_[i]) {
            part->stop();
            running_[i] = false;
        }
    }
}

}  // namespace eng
