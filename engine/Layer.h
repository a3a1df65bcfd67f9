#pragma once

#include "engine/Node.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

// A screen or an overlay: covers the visible size and takes input through overridable
// handlers once enabled.
//   setTouchEnabled(true);      // onTouchBegan/Moved/Ended/Cancelled; claim by returning true
//   setSwallowsTouches(true);   // claimed touches do not reach what lies beneath
//   setKeyboardEnabled(true);   // onKeyReleased(KeyCode::BACK, ...) for the back key
// The handlers answer while the layer is on stage; a layer that leaves and comes back
// answers each touch once. While acceptsInput() is false for the layer or a layer above
// it in the tree, touches that begin and keys do not reach its handlers (a touch claimed
// before still moves and ends), so a screen's refusal covers its menus and overlays.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowTouches_; }
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyListener_ != nullptr; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

protected:
    // A subclass refuses new input for a while by answering false.
    virtual bool acceptsInput() const { return true; }

private:
    bool isInputAllowed() const;

    EventListenerTouchOneByOne* touchListener_ = nullptr;  // held by the node's listener list
    EventListenerKeyboard* keyListener_ = nullptr;         // likewise
    bool swallowTouches_ = false;
};

}  // namespace eng
