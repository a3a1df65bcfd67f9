/*
 * Turns overall progress into seconds and walks through the parts by their summed end times. Parts
 * start inside update, not in startWithTarget, so each one sees what the parts before it did to
 * the node.
 */
#include "engine/actions/Sequence.h"

#include "engine/Log.h"

namespace eng {

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        log("Sequence: no actions");
        return false;
    }
    double total = 0;
    actions_.reserve(actions.size());
    ends_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        actions_.pushBack(a);
        total += a->getDuration();
        // Durations 0.2, 0 and 0.4 give ends 0.2, 0.2 and 0.6.
        ends_.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return createWithList(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current part can be running: earlier ones were stopped as they ended, later ones
    // have not started.
    if (currentStarted_ && current_ < actions_.size()) actions_.at(current_)->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = t >= 1.0f ? ends_.back() : t * static_cast<double>(duration_);
    // One long tick can finish several parts, each still getting its final update in order.
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* part = actions_.at(current_);
        if (!currentStarted_) {
            part->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double end = ends_[current_];
        const bool finished = t >= 1.0f || now + 1e-6 >= end;
        if (!finished) {
            const double begin = end - part->getDuration();
            // A zero-length part counts as finished as soon as it is reached, so this does not
            // divide by zero.
            part->update(static_cast<float>((now - begin) / part->getDuration()));
            return;
        }
        part->update(1.0f);
        // The part may have stopped this sequence (a callback stopping its node's actions).
        if (!target_) return;
        part->stop();
        currentStarted_ = false;
        ++current_;
    }
}

}  // namespace eng
