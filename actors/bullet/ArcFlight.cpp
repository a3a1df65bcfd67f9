// An arched projectile's move, calls, landing wait, shadow fade and its image's turns and hops as one action.
#include "actors/bullet/ArcFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/actions/ColorLerp.h"

ArcFlight* ArcFlight::create(const Course& course, Calls calls, const std::optional<Image>& image) {
    return eng::createAutoreleased<ArcFlight>(course, std::move(calls), image);
}

// All checks come before the first member is written, so a refused init leaves the action as it
// was constructed. An absent image is allowed: the flight then has no turns or hops.
bool ArcFlight::init(const Course& course, Calls calls, const std::optional<Image>& image) {
    if (!calls.shadow || !calls.landed || !calls.end) {
        eng::log("ArcFlight: a call is missing");
        return false;
    }
    // Written as a negated comparison so that NaN is refused along with 0 and negatives;
    // moveAndWait divides by this rate.
    if (!(course.easeOutRate > 0.0f)) {
        eng::log("ArcFlight: ease rate %g refused, it must be above 0", static_cast<double>(course.easeOutRate));
        return false;
    }
    if (image && !image->node) {
        eng::log("ArcFlight: an image part without its node");
        return false;
    }
    if (image && !eng::Steps<2, eng::HopStep>::accepts(image->hops)) return false;
    course_ = course;
    calls_ = std::move(calls);
    moveTime_ = std::max(0.0f, course.time);
    shadowTime_ = std::max(0.0f, course.time * course.shadowShare);
    // With a time of 1.4 and a share of 0.3 the move takes 1.4 s and the shadow is due at 0.42 s,
    // so this leg lasts 1.4 s. A share above 1 would hold the landing back until the shadow call.
    besideTime_ = std::max(moveTime_, shadowTime_);
    // The order must match kMove, kLanded and kEnd; index 2 is the landing wait, for which fly
    // does nothing. The two legs of length 0 are there to carry the calls.
    legs_ = eng::StepTimeline<4>({besideTime_, 0.0f, course.landWait, 0.0f});
    float longest = legs_.duration();
    if (image) {
        image_ = image->node;
        imageStopsOnLanding_ = image->stopsOnLanding;
        turn_ = eng::Steps<2, eng::RotateStep>(image->turnTimes, image->turns);
        hop_ = eng::Steps<2, eng::HopStep>(image->hopTimes, image->hops);
        longest = std::max({longest, turn_.duration(), hop_.duration()});
    }
    duration_ = longest;
    return true;
}

// The copy is rebuilt from the settings, not from the running state, and works on the same image
// node.
ArcFlight* ArcFlight::clone() const {
    std::optional<Image> image;
    if (image_) image = Image{image_.get(), turn_.times(), turn_.parts(), hop_.times(), hop_.parts(), imageStopsOnLanding_};
    return create(course_, calls_, image);
}

void ArcFlight::startWithTarget(eng::Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    turn_.restart();
    hop_.restart();
    legs_.restart();
    // Without an image both flags stay false, which keeps advanceTo from dereferencing an empty
    // image_.
    turning_ = hopping_ = static_cast<bool>(image_);
    flying_ = moving_ = shadowDue_ = true;
    shadowHandedOver_ = shadowFading_ = false;
    shadow_.reset();
    setDone(false);
}

void ArcFlight::step(float dt) {
    elapsed_ += dt;
    advanceTo(elapsed_);
    // The fade was once an action started by the shadow call, stepped after the flight from the
    // frame after the call on.
    if (shadowFading_ && target_) fadeShadow(dt);
    // Comes after the fade above, so the frame of the call leaves the shadow as it was handed
    // over; swapping the two would start the fade a frame early.
    if (shadowHandedOver_) {
        shadowHandedOver_ = false;
        shadowFading_ = true;
    }
    // advanceTo knows nothing of the fade, so its verdict is held back here until the shadow is
    // fully in.
    setDone(isDone() && !shadowFading_);
}

void ArcFlight::update(float t) {
    elapsed_ = t >= 1.0f ? duration_ : t * static_cast<double>(duration_);
    advanceTo(elapsed_);
}

void ArcFlight::advanceTo(double elapsed) {
    if (!target_) return;
    // The image's turns, then its hops, then the course: the order the three were once stepped in.
    if (turning_) {
        const eng::IntervalProgress p = eng::intervalProgress(elapsed, turn_.duration());
        turn_.update(*image_, p.t);
        turning_ = !p.reached;
    }
    if (hopping_) {
        const eng::IntervalProgress p = eng::intervalProgress(elapsed, hop_.duration());
        hop_.update(*image_, p.t);
        hopping_ = !p.reached;
    }
    if (flying_) {
        const eng::IntervalProgress p = eng::intervalProgress(elapsed, legs_.duration());
        flying_ = !p.reached;
        fly(p.t);
    }
    // Worked out last because land, reached through fly, may clear the turn and hop flags on this
    // same frame.
    setDone(!turning_ && !hopping_ && !flying_);
}

void ArcFlight::fly(float t) {
    legs_.advance(
        t,
        [this](std::size_t leg) {
            if (leg == kMove && target_) moveStart_ = target_->getPosition();
        },
        [this](std::size_t leg, float u) {
            // A call may have stopped the flight (its projectile taken off): nothing more is done.
            if (!target_) return;
            if (leg == kMove) {
                moveAndWait(u);
            } else if (leg == kLanded) {
                land();
            } else if (leg == kEnd) {
                calls_.end();
            }
        });
}

void ArcFlight::moveAndWait(float u) {
    const double now = u * static_cast<double>(besideTime_);
    if (moving_) {
        // A move time of 0 counts as over at once, so the division below never sees it.
        const bool over = u >= 1.0f || now + eng::kStepEndSlack >= moveTime_;
        const float m = over ? 1.0f : static_cast<float>(now / moveTime_);
        // A rate above 1 runs ahead early and slows toward the end: at rate 1.6, half the time
        // gives 0.5 to the power 0.625, about 0.65 of the way.
        const float e = m >= 1.0f ? 1.0f : std::pow(m, 1.0f / course_.easeOutRate);
        const eng::Vec2& to = course_.to;
        target_->setPosition(e >= 1.0f ? to : moveStart_ + (to - moveStart_) * e);
        moving_ = !over;
    }
    if (shadowDue_) {
        const bool over = u >= 1.0f || now + eng::kStepEndSlack >= shadowTime_;
        const float w = over ? 1.0f : static_cast<float>(now / shadowTime_);
        if (!eng::isShortOfEnd(w, shadowTime_)) {
            // Cleared before the call so that the shadow is asked for once per flight.
            shadowDue_ = false;
            eng::Node* shadow = calls_.shadow();
            // The call may itself have stopped the flight, so the target is tested again before
            // the shadow is kept.
            if (shadow && target_) {
                shadow_ = shadow;
                shadowStart_ = shadow->getOpacity();
                shadowElapsed_ = 0;
                shadowHandedOver_ = true;
            }
        }
    }
}

void ArcFlight::fadeShadow(float dt) {
    shadowElapsed_ += dt;
    const eng::IntervalProgress p = eng::intervalProgress(shadowElapsed_, std::max(0.0f, course_.shadowFadeTime));
    const float start = shadowStart_;
    // From a starting opacity of 55, half the fade time gives 55 + 200 x 0.5 = 155.
    const float value = start + (255.0f - start) * p.t;
    shadow_->setOpacity(p.t >= 1.0f ? 255 : eng::roundedChannel(value));
    shadowFading_ = !p.reached;
}

void ArcFlight::land() {
    if (imageStopsOnLanding_) turning_ = hopping_ = false;
    calls_.landed();
}
