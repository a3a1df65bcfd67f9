/*
 * Translates SDL's mouse, finger and key events into touches and keys queued on the engine's
 * dispatcher, with positions converted to world coordinates by the window. What is pressed is
 * remembered between calls, so moves and releases without a matching press are dropped. When the
 * window goes away, cancelTouches() closes the touches that are still open.
 */
#include "desktop/SdlInput.h"

#include <cstdint>

#include "desktop/SdlWindow.h"
#include "engine/Director.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

void SdlInput::fingerEvent(const SDL_TouchFingerEvent& finger, Uint32 type) {
    using eng::TouchPhase;
    const eng::Vec2 at = window_.normalizedToWorld(finger.x, finger.y);
    auto found = fingers_.find(finger.fingerId);
    if (type == SDL_FINGERDOWN) {
        if (found != fingers_.end()) return;  // already down
        // The engine gets a small number instead of SDL's own finger id: the first finger is 1,
        // the next 2, and a finger put down again gets a new one.
        const int id = nextTouch_;
        nextTouch_ = nextTouch_ == INT32_MAX ? 1 : nextTouch_ + 1;  // ids stay positive; 0 is the mouse
        fingers_.emplace(finger.fingerId, Finger{id, at});
        dispatcher()->queueTouch(TouchPhase::Began, id, at);
        return;
    }
    // Such a finger has no open touch, for instance because cancelTouches() has already ended it.
    if (found == fingers_.end()) return;
    found->second.at = at;
    if (type == SDL_FINGERMOTION) {
        dispatcher()->queueTouch(TouchPhase::Moved, found->second.id, at);
    } else {
        // Queued before the erase, which makes found invalid.
        dispatcher()->queueTouch(TouchPhase::Ended, found->second.id, at);
        fingers_.erase(found);
    }
}

bool SdlInput::handle(const SDL_Event& event) {
    using eng::TouchPhase;
    // True means that the event was input, even when it is ignored here, as with other mouse
    // buttons and other keys.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_) return true;
            mouseDown_ = true;
            mouseAt_ = window_.windowToWorld(event.button.x, event.button.y);
            dispatcher()->queueTouch(TouchPhase::Began, kMouseTouch, mouseAt_);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            mouseAt_ = window_.windowToWorld(event.motion.x, event.motion.y);
            dispatcher()->queueTouch(TouchPhase::Moved, kMouseTouch, mouseAt_);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
            mouseDown_ = false;
            dispatcher()->queueTouch(TouchPhase::Ended, kMouseTouch, window_.windowToWorld(event.button.x, event.button.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            fingerEvent(event.tfinger, event.type);
            return true;
        case SDL_KEYDOWN:
            // Repeats are skipped, so holding the key down queues a single press.
            if (isBackKey(event.key.keysym.sym) && !event.key.repeat) dispatcher()->queueKey(eng::KeyCode::BACK, false);
            return true;
        case SDL_KEYUP:
            if (isBackKey(event.key.keysym.sym)) dispatcher()->queueKey(eng::KeyCode::BACK, true);
            return true;
        default:
            return false;
    }
}

void SdlInput::cancelTouches() {
    if (mouseDown_) dispatcher()->queueTouch(eng::TouchPhase::Cancelled, kMouseTouch, mouseAt_);
    for (const auto& [sdlId, finger] : fingers_) dispatcher()->queueTouch(eng::TouchPhase::Cancelled, finger.id, finger.at);
    // With the state emptied, a release that arrives later finds no open touch and queues no Ended
    // after the Cancelled.
    mouseDown_ = false;
    fingers_.clear();
}
