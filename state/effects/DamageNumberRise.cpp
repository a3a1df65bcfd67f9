// The damage number's hop, fade and removal as one action.
#include "state/effects/DamageNumberRise.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"
#include "engine/actions/JumpHeight.h"

namespace {
// Parts of a timeline end once the time is within this of their end (as sequences do).
constexpr double kEndSlack = 1e-6;
}  // namespace

DamageNumberRise* DamageNumberRise::create(float jumpTime, float fadeTime, eng::Vec2 at, float height) {
    return eng::createAutoreleased<DamageNumberRise>(jumpTime, fadeTime, at, height);
}

bool DamageNumberRise::init(float jumpTime, float fadeTime, eng::Vec2 at, float height) {
    jumpTime_ = std::max(0.0f, jumpTime);
    fadeTime_ = std::max(0.0f, fadeTime);
    jumpEnd_ = jumpTime_;
    fadeEnd_ = jumpEnd_ + fadeTime_;
    at_ = at;
    height_ = height;
    return initWithDuration(static_cast<float>(fadeEnd_));
}

DamageNumberRise* DamageNumberRise::clone() const { return create(jumpTime_, fadeTime_, at_, height_); }

void DamageNumberRise::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    leg_ = Leg::Waiting;
}

void DamageNumberRise::update(float t) {
    if (!target_ || leg_ == Leg::Over) return;
    // The in-out ease of rate 1 the number was drawn with gives back its input exactly in floats
    // (0.5 (2t) and 1 - 0.5 (2 - 2t) round nowhere), so the rise goes by t as it is.
    const double duration = duration_;
    if (t < 1.0f && t * duration + kEndSlack < duration) {
        rise(t);
        return;
    }
    rise(1.0f);
    leg_ = Leg::Over;
    target_->removeFromParentAndCleanup(true);
}

void DamageNumberRise::rise(float e) {
    const double now = e >= 1.0f ? fadeEnd_ : e * static_cast<double>(duration_);
    if (leg_ == Leg::Waiting) {
        jumpStart_ = target_->getPosition();
        leg_ = Leg::Jump;
    }
    if (leg_ == Leg::Jump) {
        if (!(e >= 1.0f || now + kEndSlack >= jumpEnd_)) {
            const float u = static_cast<float>(now / jumpTime_);
            const eng::Vec2 d = at_ - jumpStart_;
            target_->setPosition(u >= 1.0f ? at_ : jumpStart_ + eng::Vec2(d.x * u, d.y * u + eng::jumpHeight(u, height_, 1)));
            return;
        }
        target_->setPosition(at_);
        fadeStart_ = target_->getOpacity();
        leg_ = Leg::Fade;
    }
    if (leg_ == Leg::Fade) {
        const bool ended = e >= 1.0f || now + kEndSlack >= fadeEnd_;
        const float u = ended ? 1.0f : static_cast<float>((now - jumpEnd_) / fadeTime_);
        const float value = static_cast<float>(fadeStart_) - static_cast<float>(fadeStart_) * u;
        target_->setOpacity(u >= 1.0f ? 0 : eng::roundedChannel(value));
        if (ended) leg_ = Leg::Risen;
    }
}
