/*
 * Connects input listeners to the layer's virtual handlers. Enabling creates a listener whose
 * lambdas call the handlers on this layer, and disabling removes it; the listener pointer itself
 * serves as the enabled flag. New touches and keys first pass isInputAllowed(), which is asked at
 * each event, so a refusal needs no change to the listeners.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace eng {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Enabling twice must not add a second listener, or each touch would be handled twice.
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        removeEventListener(touchListener_);
        // The pointer does not own the listener, so it must not outlive the removal.
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(swallowTouches_);
    // A refused touch answers false without calling the handler, so it is not claimed.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return isInputAllowed() && onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    addEventListener(touchListener_);
}

void Layer::setSwallowsTouches(bool swallow) {
    // Remembered even without a listener, so it can be set before touch is enabled, as
    // Menu::init() does.
    swallowTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    if (!enabled) {
        removeEventListener(keyListener_);
        keyListener_ = nullptr;
        return;
    }
    keyListener_ = EventListenerKeyboard::create();
    keyListener_->onKeyPressed = [this](KeyCode k, Event* e) {
        if (isInputAllowed()) onKeyPressed(k, e);
    };
    keyListener_->onKeyReleased = [this](KeyCode k, Event* e) {
        // Releases are checked on their own, so a handler may see a press without its release if
        // input is refused in between.
        if (isInputAllowed()) onKeyReleased(k, e);
    };
    addEventListener(keyListener_);
}

bool Layer::isInputAllowed() const {
    // Starts with this layer and goes up to the root; nodes that are not layers are passed over.
    for (const Node* n = this; n; n = n->getParent()) {
        const auto* layer = dynamic_cast<const Layer*>(n);
        if (layer && !layer->acceptsInput()) return false;
    }
    return true;
}

// Claims nothing by default, so a subclass that wants touches must override this.
bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace eng
