// A struck body's tint to the hit colour and back as one action.
#include "actors/HitFlash.h"

#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"

HitFlash* HitFlash::create(const eng::Color3B& flash) { return eng::createAutoreleased<HitFlash>(flash); }

bool HitFlash::init(const eng::Color3B& flash) {
    steps_ = eng::StepTimeline<kStepTimes.size()>(kStepTimes);
    colours_[0] = flash;
    // The second step goes to white, not to the colour the target had before the hit, so any other
    // tint is gone once the flash ends.
    colours_[1] = eng::Color3B::WHITE;
    return initWithDuration(steps_.duration());
}

void HitFlash::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    steps_.restart();
}

void HitFlash::update(float t) {
    if (!target_) return;
    steps_.advance(
        t, [this](std::size_t) { start_ = target_->getColor(); },
        [this](std::size_t step, float u) {
            const eng::Color3B& to = colours_[step];
            // The end of a step sets the exact colour instead of an interpolated one, so no
            // rounding remains on the body.
            target_->setColor(u >= 1.0f ? to : eng::lerpColor(start_, to, u));
        });
}
