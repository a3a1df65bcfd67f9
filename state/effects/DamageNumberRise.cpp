// The damage number's hop, fade and removal as one action.
#include "state/effects/DamageNumberRise.h"

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"
#include "engine/actions/JumpHeight.h"

DamageNumberRise* DamageNumberRise::create(float jumpTime, float fadeTime, eng::Vec2 at, float height) {
    return eng::createAutoreleased<DamageNumberRise>(jumpTime, fadeTime, at, height);
}

bool DamageNumberRise::init(float jumpTime, float fadeTime, eng::Vec2 at, float height) {
    legs_ = eng::StepTimeline<2>({jumpTime, fadeTime});
    at_ = at;
    height_ = height;
    return initWithDuration(legs_.duration());
}

DamageNumberRise* DamageNumberRise::clone() const {
    return create(legs_.times()[kJump], legs_.times()[kJump + 1], at_, height_);
}

void DamageNumberRise::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    legs_.restart();
    removed_ = false;
}

void DamageNumberRise::update(float t) {
    if (!target_ || removed_) return;
    // The in-out ease of rate 1 the number was drawn with gives back its input exactly in floats
    // (0.5 (2t) and 1 - 0.5 (2 - 2t) round nowhere), so the rise goes by t as it is.
    if (eng::isShortOfEnd(t, duration_)) {
        rise(t);
        return;
    }
    rise(1.0f);
    removed_ = true;
    target_->removeFromParentAndCleanup(true);
}

void DamageNumberRise::rise(float e) {
    legs_.advance(
        e,
        [this](std::size_t leg) {
            if (leg == kJump) {
                jumpStart_ = target_->getPosition();
            } else {
                fadeStart_ = target_->getOpacity();
            }
        },
        [this](std::size_t leg, float u) {
            if (leg == kJump) {
                const eng::Vec2 d = at_ - jumpStart_;
                target_->setPosition(u >= 1.0f ? at_ : jumpStart_ + eng::Vec2(d.x * u, d.y * u + eng::jumpHeight(u, height_, 1)));
            } else {
                const float start = fadeStart_;
                target_->setOpacity(u >= 1.0f ? 0 : eng::roundedChannel(start - start * u));
            }
        });
}
