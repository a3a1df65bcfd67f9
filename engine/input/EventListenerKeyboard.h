#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Event;

// Key presses and releases (the back key is KeyCode::BACK, delivered on release).
class EventListenerKeyboard final : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace eng
