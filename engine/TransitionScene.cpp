/*
 * Holds the two scenes and the clock of a transition: begin resets the time, advance adds to it,
 * and getProgress reads it as a fraction.
 */
#include "engine/TransitionScene.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || dynamic_cast<TransitionScene*>(incoming)) {
        log("Transition: needs a plain incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    in_ = incoming;
    return true;
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete, which also avoids dividing by it.
    return duration_ <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void TransitionScene::begin(Scene* outgoing) {
    elapsed_ = 0;
    out_ = outgoing;
}

bool TransitionScene::advance(float dt) {
    elapsed_ += dt;
    // The tolerance ends the transition even when summed frame times fall just short of the
    // duration.
    return elapsed_ + 1e-6 >= duration_;
}

}  // namespace eng
