#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace eng {

class Event;
class Touch;

// Touches one at a time. onTouchBegan returns whether the listener claims the touch;
// only a claimed touch brings onTouchMoved, onTouchEnded and onTouchCancelled. With
// swallowing on, a claimed touch is not offered to the listeners behind this one.
//   auto* l = EventListenerTouchOneByOne::create();
//   l->onTouchBegan = [this](Touch* t, Event*) { return hit(t->getLocation()); };
//   node->addEventListener(l);   // or the dispatcher's addEventListenerWithSceneGraphPriority
class EventListenerTouchOneByOne final : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

}  // namespace eng
