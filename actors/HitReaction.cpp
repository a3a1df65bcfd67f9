// A struck unit's hold, squash and call back as one action.
#include "actors/HitReaction.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace {
// A step ends once the time is within this of its end (as every timeline's part does).
constexpr double kEndSlack = 1e-6;
}  // namespace

HitReaction* HitReaction::create(float hold, std::optional<Squash> squash, std::function<void()> done) {
    return eng::createAutoreleased<HitReaction>(hold, squash, std::move(done));
}

bool HitReaction::init(float hold, std::optional<Squash> squash, std::function<void()> done) {
    if (!done) {
        eng::log("HitReaction: nothing to call at its end");
        return false;
    }
    hold_ = std::max(0.0f, hold);
    squash_ = squash;
    done_ = std::move(done);
    double end = 0;
    for (int i = 0; i < kSteps; ++i) {
        stepTimes_[i] = kStepTimes[i];
        end += stepTimes_[i];
        stepEnds_[i] = end;
    }
    squashTime_ = static_cast<float>(end);
    if (squash_) {
        stepScales_[0] = squash_->peak;
        stepScales_[1] = squash_->low;
        stepScales_[2] = 1.0f;
    }
    return initWithDuration(squash_ ? std::max(hold_, squashTime_) : hold_);
}

HitReaction* HitReaction::clone() const { return create(hold_, squash_, done_); }

void HitReaction::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    step_ = squash_ ? 0 : kSteps;
    stepStarted_ = false;
    called_ = false;
}

void HitReaction::update(float t) {
    if (!target_ || called_) return;
    const double duration = duration_;
    if (t < 1.0f && t * duration + kEndSlack < duration) {
        squashAt(t);
        return;
    }
    squashAt(1.0f);
    called_ = true;
    done_();
}

void HitReaction::squashAt(float p) {
    if (step_ == kSteps) return;
    // The squash runs beside the hold, over its own time; it ends early when the hold is longer.
    const double now = p * static_cast<double>(duration_);
    const double squashTime = squashTime_;
    const bool over = p >= 1.0f || now + kEndSlack >= squashTime;
    const float q = over ? 1.0f : static_cast<float>(now / squashTime);
    const double at = q >= 1.0f ? stepEnds_[kSteps - 1] : q * squashTime;
    while (step_ < kSteps) {
        if (!stepStarted_) {
            startX_ = target_->getScaleX();
            startY_ = target_->getScaleY();
            stepStarted_ = true;
        }
        const double end = stepEnds_[step_];
        if (!(q >= 1.0f || at + kEndSlack >= end)) {
            const double begin = end - stepTimes_[step_];
            scaleStep(step_, static_cast<float>((at - begin) / stepTimes_[step_]));
            break;
        }
        scaleStep(step_, 1.0f);
        stepStarted_ = false;
        ++step_;
    }
}

void HitReaction::scaleStep(int step, float u) {
    const float to = stepScales_[step];
    if (u >= 1.0f) {
        target_->setScaleX(to);
        target_->setScaleY(to);
        return;
    }
    target_->setScaleX(startX_ + (to - startX_) * u);
    target_->setScaleY(startY_ + (to - startY_) * u);
}
