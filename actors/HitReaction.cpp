// A struck unit's hold, squash and call back as one action.
#include "actors/HitReaction.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace {

// The squash's timeline, summed once for every reaction.
const eng::StepTimeline<HitReaction::kStepTimes.size()> kSquashSteps(HitReaction::kStepTimes);

}  // namespace

HitReaction* HitReaction::create(float hold, std::optional<Squash> squash, std::function<void()> done) {
    return eng::createAutoreleased<HitReaction>(hold, squash, std::move(done));
}

bool HitReaction::init(float hold, std::optional<Squash> squash, std::function<void()> done) {
    // An empty callback is refused here because update calls done_ without checking it.
    if (!done) {
        eng::log("HitReaction: nothing to call at its end");
        return false;
    }
    hold_ = std::max(0.0f, hold);
    squash_ = squash;
    done_ = std::move(done);
    // Each reaction takes its own copy of the shared timeline, since advancing it changes its
    // state.
    steps_ = kSquashSteps;
    if (squash_) {
        stepScales_[0] = squash_->peak;
        stepScales_[1] = squash_->low;
        stepScales_[2] = 1.0f;
    }
    // The longer of hold and squash decides: with the 0.15 s squash, a hold of 0.1 s lasts 0.15 s
    // and one of 0.4 s stays 0.4 s. A rigid unit takes the hold alone.
    return initWithDuration(squash_ ? std::max(hold_, steps_.duration()) : hold_);
}

HitReaction* HitReaction::clone() const { return create(hold_, squash_, done_); }

void HitReaction::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    steps_.restart();
    called_ = false;
}

void HitReaction::update(float t) {
    if (!target_ || called_) return;
    if (eng::isShortOfEnd(t, duration_)) {
        squashAt(t);
        return;
    }
    // The squash is brought to its end first, so the callback finds a squashed body back at scale
    // 1.
    squashAt(1.0f);
    // Set before the call, so an update that arrives during or after the callback cannot call it
    // twice.
    called_ = true;
    done_();
}

void HitReaction::squashAt(float p) {
    if (!squash_ || steps_.over()) return;
    // The squash runs beside the hold, over its own time; it ends early when the hold is longer.
    const double now = p * static_cast<double>(duration_);
    const double squashTime = steps_.duration();
    // With a hold of 0.3 s, p = 0.5 gives now = 0.15, which is the whole squash, so it finishes
    // while the hold runs on.
    const bool over = p >= 1.0f || now + eng::kStepEndSlack >= squashTime;
    steps_.advance(
        over ? 1.0f : static_cast<float>(now / squashTime),
        [this](std::size_t) {
            startX_ = target_->getScaleX();
            startY_ = target_->getScaleY();
        },
        [this](std::size_t step, float u) {
            const float to = stepScales_[step];
            target_->setScaleX(u >= 1.0f ? to : startX_ + (to - startX_) * u);
            target_->setScaleY(u >= 1.0f ? to : startY_ + (to - startY_) * u);
        });
}
